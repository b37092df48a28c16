/*
 * Lets the user enter the energies and load graph numbers of the nodes and builds the stage files
 * from them. The grid and the spinners edit the node table directly, so razmn finds the edits in
 * the context without any step of saving. The totals under the grid are kept in totals_, which
 * addUp refreshes after an edit and when the window is activated.
 */
#include "tizoc/calc/forms/methods/design_day_form.h"

#include "platform/ui/grid.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/energies_form.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"

namespace tiz::tizoc {

DesignDayForm::DesignDayForm(Shell& shell, Context& context)
    : MethodForm(shell, context, "Данные о потреблении и генерации энергии и графиках нагрузки"),
      nodes_(sortableGrid(*this, context, context.tables.uzl)) {
    declareColumns();
    setContent(column({
        row({nodes_, column({graphNumbers(), stretch()})}),
        energyTotalsBox(*this, context.tables, totals_),
        row({nodeNumberSearch(*this, nodes_, context.browsing, "Номер для поиска узла"), stretch(),
             buildButton("Заменить энергии в файлах STUP 1-24", StageBuild::Update),
             buildButton("Сформировать новые файлы STUP 1-24", StageBuild::Create)}),
        note("Данные об энергиях из Excel вносятся в методе средних нагрузок"),
    }));
}

// Runs on activation as well as on edits, because the node table belongs to the context and other
// windows can change it while this one is in the background.
void DesignDayForm::addUp() {
    totals_ = energyTotals(context_.tables);
}

void DesignDayForm::declareColumns() {
    const Mask energy = "99999999.99";
    nodes_.setVisibleRows(14);
    nodes_.column("Узел", &Node::n_uzl, "999999").sortable();
    nodes_.column("Название", &Node::name_uz).width(22).readOnly().sortable();
    nodes_.column("WPн,тыс.кВтч", &Node::wp_load, energy);
    nodes_.column("WQн,тыс.кварч", &Node::wq_load, energy);
    nodes_.column("WPг,тыс.кВтч", &Node::wp_gen, energy);
    nodes_.column("WQг,тыс.кварч", &Node::wq_gen, energy);
    nodes_.column("Номер счетч.", &Node::dn_coun).width(12).sortable();
}

// The spinners work on the grid's current node, one for each of its four graph numbers, and accept
// 0 to 9999.
Control& DesignDayForm::graphNumbers() {
    constexpr int greatestNumber = 9999;
    const auto number = [this](int Node::*graph) -> Control& {
        return spinner(nodes_.currentRow()(graph), 0, greatestNumber);
    };
    return group("Графики", {fields({{"Активное потребление", number(&Node::gr_pl)},
                                     {"Реактивное потребление", number(&Node::gr_ql)},
                                     {"Активная генерация", number(&Node::gr_pg)},
                                     {"Реактивная генерация", number(&Node::gr_qg)}})});
}

// Update replaces the energies in the existing stage files, while Create makes new files. The
// window closes after either, with no outcome to check as in closeAfter.
Control& DesignDayForm::buildButton(const QString& caption, StageBuild build) {
    return button(caption, [this, build] {
        razmn(context_, build);
        close();
    });
}

} // namespace tiz::tizoc
