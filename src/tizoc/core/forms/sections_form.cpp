/*
 * Lays out one branch's four sections, each a length and a wire mark, with the entries bound to
 * the branch row itself. The button recalculates that branch by its id and then closes the window.
 */
#include "tizoc/core/forms/sections_form.h"

#include "platform/ui/row_ref.h"
#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/branches/upkeep.h"

namespace tiz::tizoc {

SectionsForm::SectionsForm(Shell& shell, Context& context, RowId lineId)
    : Form(shell, "Данные об участках линий", Modal) {
    const RowRef<Branch> line(context.tables.vtv, lineId);
    const QStringList marks = Catalogues(context.tables).wireMarks(line->unom);
    // Captures the constructor's locals by reference, so it may run only while the constructor
    // does.
    const auto section = [&](const char* caption, double Branch::*length, QString Branch::*mark) {
        return Items{caption, row({field(line(length), Mask::notNegative("999.999")),
                                   dropDown(marks, line(mark)).width(22)})};
    };
    // Runs after the constructor has returned, so it holds the id by value; the context must
    // outlive the window.
    const auto calculate = [this, &context, lineId] {
        recalculateBranch(context, lineId);
        close();
    };
    setContent(column({
        display(line(&Branch::name_vet)).width(43),
        fields({
            {{}, label("Длина, км          Марка")},
            section("1-й участок", &Branch::dlina, &Branch::marka),
            section("2-й участок", &Branch::dlin1, &Branch::mark1),
            section("3-й участок", &Branch::dlin2, &Branch::mark2),
            section("4-й участок", &Branch::dlin3, &Branch::mark3),
        }),
        button("Рассчитать параметры ветви", calculate).tip(parametersTip),
    }));
}

} // namespace tiz::tizoc
