#pragma once

#include "platform/base/user.h"
#include "platform/ui/grid.h"

/// What the lists of sections and of nodes do alike.
namespace tiz::tiz10 {

constexpr auto sortingNote = "Сортировка производится нажатием ЛКМ на заголовок поля";

/// Asks, deletes the current row if there is one, and goes to the row before it.
inline void deleteAndStepBack(GridBase& list, TableBase& table, User& user) {
    if (user.agrees({"Удалить запись?"}) && list.count() > 0) {
        const int position = list.position();
        table.remove(list.current());
        list.setPosition(position - 1);
    }
    list.focus();
}

/// Goes to the next match after the current row; when there is none, says so and goes to the first row.
template <class Row>
void findOnward(Grid<Row>& list, std::predicate<const Row&> auto matches, User& user,
                const QString& notFound) {
    if (!list.findNext(matches)) {
        user.notice(notFound);
        list.setPosition(0);
    }
    list.focus();
}

} // namespace tiz::tiz10
