/*
 * Lets the user gather nodes into transit groups and starts the loss calculation that leaves the
 * transit flows out. The left grid shows the nodes that pass the candidate filter, and the right
 * one shows the groups as columns of the register table. A node gets into a group by a button that
 * passes its number on, or by typing the number into the right grid. The calculation receives
 * nothing but the context.
 */
#include "tizoc/calc/forms/methods/transit_form.h"

#include "platform/ui/grid.h"
#include "tizoc/calc/transit/transit_method.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {

TransitForm::TransitForm(Shell& shell, Context& context)
    : MethodForm(shell, context, "Транзитные перетоки", Modal | OnTop),
      candidates_(sortableGrid(*this, context, context.tables.uzl)), groups_(grid(context.tables.name_r)) {
    declareCandidates();
    declareGroups();
    const auto run = [this] { closeAfter(runTransitNetting(context_)); };
    setContent(column({
        row({group("Перечень узлов, которые могут быть транзитными", {candidates_}),
             column({stretch(), addButton(0).tip("Добавить узел в первую транзитную группу"), addButton(1),
                     addButton(2), addButton(3), stretch()}),
             group("Перечень узлов, входящих в транзитные группы", {groups_})}),
        note(
            "Выделите строчку с нужным узлом и нажмите ссответствующую кнопку для переноса его в требуемую группу, либо просто введите нужный номер в свободную ячейку"),
        row({stretch(), button("Выполнить расчет потерь без учета транзитных перетоков", run).primary()}),
    }));
}

void TransitForm::declareCandidates() {
    candidates_.showWhere(isTransitCandidate);
    candidates_.setVisibleRows(10);
    candidates_.column("Узел", &Node::n_uzl, "999999").sortable();
    candidates_.column("Название", &Node::name_uz).width(22).sortable();
    candidates_.column("WР ген", &Node::wp_gen, "99999999.9");
    candidates_.column("WQ ген", &Node::wq_gen, "99999999.9");
}

void TransitForm::declareGroups() {
    // The rows come from the first group alone, so the other groups must cover the same records
    // and differ only in their column.
    const registers::Numbers first = registers::transitGroups.front();
    groups_.showRows([first] { return first.records(); });
    groups_.setVisibleRows(first.size);
    groups_.hideRecordMarker();
    int number = 0;
    for (const registers::Numbers& cells : registers::transitGroups)
        groups_.column(QString::number(++number), cells.column, "9999999").width(9);
}

// `group` counts from 0 but the caption from 1: group 2 gives "---> 3", which agrees with the
// heading "3" in the right grid.
Control& TransitForm::addButton(int group) {
    const auto add = [this, group] {
        // With no candidate to show there is no current row to dereference, so the button then
        // does nothing.
        if (candidates_.current() != noRow)
            addToTransitGroup(context_, group, candidates_.currentRow()->n_uzl);
    };
    return button(QString("---> %1").arg(group + 1), add);
}

} // namespace tiz::tizoc
