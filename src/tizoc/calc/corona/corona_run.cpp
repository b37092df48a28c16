/*
 * Connects the corona calculation to the context: one function gathers groups, days, share of the
 * year and weather region for it, the other puts the results back.
 */
#include "tizoc/calc/corona/corona_run.h"

#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {
namespace {

constexpr double usualMonthShare = 0.08; ///< of the annual losses, for a month without a sensible share

double shareOfYear(const RegisterTable& name_r, int month) {
    if (month == wholeYear)
        return 1;
    // The register holds percent: 9.5 becomes 0.095, while 0 or 120 falls outside the range and
    // gives 0.08.
    const double share = registers::coronaShares.get(name_r, month) / 100;
    return share > 0 && share <= 1 ? share : usualMonthShare;
}

} // namespace

CoronaLosses korona(const Context& context) {
    return {context.tables.korona.rows(),
            {.days = context.period.pkol_day,
             .shareOfYear = shareOfYear(context.tables.name_r, context.period.pmec_top),
             .region = context.options.praion}};
}

void storeCorona(Context& context, const CoronaLosses& corona) {
    const RowIds ids = context.tables.korona.ids();
    // Results and rows are matched by place, so the table must keep its rows and their order
    // between the calculation and this call.
    for (size_t place = 0; place < corona.groups().size(); ++place)
        context.tables.korona.edit(ids.at(place)) = corona.groups()[place];
    context.options.pwp_kor = corona.total().losses;
    context.options.pwp_kor1 = corona.total().uncertainty();
}

} // namespace tiz::tizoc
