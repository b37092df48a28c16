/*
 * Lets the user pick branches of the network, enter when each was switched off and on again, and
 * run the method that accounts for these outages. Branches go from the left grid to the right one
 * through listCurrentBranch, and the instants are typed in on the right. Both grids work on tables
 * of the context, from which runOutages takes its data. A finished run closes this dialog and the
 * average-loads dialog it was opened from.
 */
#include "tizoc/calc/forms/methods/outages_form.h"

#include "platform/ui/grid.h"
#include "tizoc/calc/outages/outage_method.h"
#include "tizoc/calc/outages/outage_regimes.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/forms/searches.h"

namespace tiz::tizoc {

OutagesForm::OutagesForm(Shell& shell, Context& context)
    : MethodForm(shell, context, "Отключение оборудования в расчетный период", Modal),
      branches_(grid(context.tables.vtv)), outages_(grid(context.tables.linotkl)) {
    setContent(column({
        row({branchList(), outageList()}),
        branchSearch(*this, branches_, context.browsing),
        row({note(
                 "При отключении трансформаторов проверьте, что нагрузку возьмет на себя параллельно работающая ветвь"),
             button("Провести расчеты", [this] { closeAfter(runOutages(context_), window::averageLoads); })
                 .primary()}),
    }));
}

Control& OutagesForm::branchList() {
    // The branch table is the network's own data and serves here only to choose from.
    branches_.readOnly();
    branches_.setVisibleRows(14);
    branches_.column("Начало", &Branch::nvn, "999999");
    branches_.column("Конец", &Branch::nvk, "999999");
    branches_.column("Название", &Branch::name_vet).width(26);
    branches_.column("Откл", &Branch::otkl, "9");
    return group("Список ветвей",
                 {branches_, button("Внести линию в список отключаемых", [this] { listCurrentBranch(); })});
}

Control& OutagesForm::outageList() {
    outages_.column("Начало", &Outage::n_vtv, "999999");
    outages_.column("Конец", &Outage::e_vtv, "999999");
    // The columns of the instants follow, with limits taken from the number of days in the period,
    // so they hold for the period as it was when the dialog was built.
    outages_.column("Название", &Outage::nazv).width(24);
    // The dialog opens for a month only.
    for (const InstantField& field : instantFields(context_.period.pkol_day))
        outages_.column(field.heading, field.member, "99").range(field.least, field.greatest);
    Control& instantsHeading = label("Отключение       Включение").width(27); // centred on the six columns
    // With no current row, as in an empty list, there is nothing to remove and the press does
    // nothing.
    const auto unlist = [this] {
        if (outages_.current() != noRow)
            context_.tables.linotkl.remove(outages_.current());
    };
    return group("Отключаемые ветви", {row({stretch(), instantsHeading}), outages_,
                                       button("Исключить линию из списка", unlist)
                                           .tip("Предварительно выделите линию, которую хотите удалить")});
}

// The row that listOutage returns becomes the current one on the right, so the user can go on to
// enter its instants. Without a current branch nothing is listed.
void OutagesForm::listCurrentBranch() {
    if (branches_.current() != noRow)
        outages_.setCurrent(listOutage(context_.tables, branches_.current()));
}

} // namespace tiz::tizoc
