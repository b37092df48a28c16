/*
 * Builds a branch window for choosing which branches add their supply or losses to the supply of a
 * voltage class. BranchWindow brings the grid with its common columns; the constructor appends its
 * own columns after them and then puts the grid, the branch search and the lock warning into one
 * column.
 */
#include "main/core/forms/balance_flags_form.h"

#include "main/core/forms/grid_parts.h"
#include "main/core/forms/searches.h"
#include "main/core/network.h"

namespace tiz::mainnet {

BalanceFlagsForm::BalanceFlagsForm(Shell& shell, Context& context)
    : BranchWindow(shell, context, "Ввод данных о корректировке отпуска по классам напряжения") {
    renumberBranches(context.tables);
    const QString supply = "Добавить отпуск по данной ветви к отпуску в сеть по заданному классу напряжения";
    const QString losses = "Добавить потери по данной ветви к отпуску в сеть по заданному классу напряжения";
    addMarkColumn();
    grid_.column("Отпуск", &Branch::sotp).tip(supply).statusTip(supply);
    grid_.column("Потери", &Branch::spot).tip(losses).statusTip(losses);
    grid_.column("Uотп", &Branch::uotp).dropDown({"110", "150", "220"});
    setContent(column({grid_, branchSearch(*this, grid_, context.browsing), lockWarning(*this, context)}));
}

} // namespace tiz::mainnet
