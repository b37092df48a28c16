/*
 * Adds to the shared branch grid the mark and three input columns, which tell whether a branch's
 * flow or its losses count towards supply and for which voltage class.
 */
#include "tizoc/core/forms/balance_flags_form.h"

#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"
#include "tizoc/core/network.h"

namespace tiz::tizoc {

BalanceFlagsForm::BalanceFlagsForm(Shell& shell, Context& context)
    : BranchWindow(shell, context, "Ввод данных о корректировке отпуска по классам напряжения") {
    // The ID column shows npl, and a copied or added branch has no number of its own until this
    // runs.
    renumberBranches(context.tables);
    const QString supply = "Добавить отпуск по данной ветви к отпуску в сеть по заданному классу напряжения";
    const QString losses = "Добавить потери по данной ветви к отпуску в сеть по заданному классу напряжения";
    addMarkColumn();
    grid_.column("Отпуск", &Branch::sotp).tip(supply).statusTip(supply);
    grid_.column("Потери", &Branch::spot).tip(losses).statusTip(losses);
    grid_.column("Uотп", &Branch::uotp).dropDown({"110", "150", "220"});
    setContent(column({grid_, branchSearch(*this, grid_, context.browsing), lockWarning(*this, context)}));
}

} // namespace tiz::tizoc
