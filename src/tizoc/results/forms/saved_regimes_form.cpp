/*
 * Stores the current power flow as the base regime or as a numbered one, and deletes stored
 * regimes. The number and name fields are the link between list and buttons: a click on a row
 * fills them, and the buttons act on what they hold, whether clicked or typed.
 */
#include "tizoc/results/forms/saved_regimes_form.h"

#include "tizoc/core/context.h"
#include "tizoc/results/forms/regime_list.h"
#include "tizoc/results/regimes/saved_regimes.h"

namespace tiz::tizoc {

SavedRegimesForm::SavedRegimesForm(Shell& shell, Context& context)
    : Form(shell, "Сохранение режимов", Modal | OnTop), context_(context), number_(context.browsing.nom1),
      name_(context.browsing.nazvuv) {
    // Replaces the number taken from browsing, so the window opens ready for a new regime instead
    // of pointing at an old one.
    number_ = nextRegimeNumber(context.tables);
    Grid<SavedRegime>& list =
        regimeList(*this, context.tables.menu_reg, [this](RowId entry) { choose(entry); });
    list.setVisibleRows(8);
    setContent(column({
        note(
            "Выберите режим, который вы хотите  удалить или перезаписать или введите новый номер больше нуля и название режима. Базовый режим  записывается всегда под номером \"-1\""),
        list,
        row({"Номер режима", field(&number_, "9999"), "Название режима",
             field(&name_, columnOf<SavedRegime>(&SavedRegime::nazv_reg).width).width(45), stretch()}),
        buttons(),
    }));
}

Control& SavedRegimesForm::buttons() {
    // Storing closes the window only on success; after a failure it stays open with the entries
    // kept. The deleting buttons leave it open either way.
    return row({
        button("Записать режим как базовый", [this] { closeIf(storeBaseRegime(context_)); })
            .tip("Режим записывается  в информацию об узлах и ветвях и  в базовый режим для сравнения"),
        button("Запись режима для сравнения", [this] { closeIf(storeRegime(context_, number_, name_)); })
            .tip("Режим записывается в базу для последующего сравнения"),
        stretch(),
        button("Удалить режим", [this] { deleteRegime(context_, number_); }).tip("Удаление текущего режима"),
        button("Удалить все режимы", [this] { deleteAllButBaseRegime(context_); })
            .tip("Удаление всех режимов, кроме базового"),
    });
}

// Taking over the number as well as the name makes a following store or deletion apply to the
// clicked regime.
void SavedRegimesForm::choose(RowId entry) {
    const SavedRegime& regime = context_.tables.menu_reg[entry];
    number_ = regime.n_reg;
    name_ = regime.nazv_reg;
}

void SavedRegimesForm::closeIf(bool stored) {
    if (stored)
        close();
}

} // namespace tiz::tizoc
