#pragma once

#include "platform/base/user.h"
#include "platform/ui/grid.h"

/// What the lists of sections and of nodes do alike.
namespace tiz::dist {

constexpr auto sortingNote = "Сортировка производится нажатием ЛКМ на заголовок поля";

/// Asks, deletes the current row and goes to the one before it.
inline void deleteAndStepBack(GridBase& list) {
    const int position = list.position();
    if (list.deleteCurrent())
        list.setPosition(position - 1);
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

} // namespace tiz::dist
