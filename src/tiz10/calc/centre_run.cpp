#include "tiz10/calc/centre_run.h"

#include "tiz10/calc/feeder/feeder_run.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/totals/roll_up.h"

namespace tiz::tiz10 {
namespace {

/// Clears the totals, and gives the average-load method a minimum load when there is none.
void prepare(Centre& centre) {
    const double subscribersSupply = centre.ener_stor;
    static_cast<LossTotals&>(centre) = {};
    centre.ener_stor = subscribersSupply;
    centre.enerps = 0;
    if (centre.tip_graph != GraphMode::HourlyGraphs && centre.k_min == 0)
        centre.k_min = square(centre.k_zapol < 1 ? centre.k_zapol : 1 / centre.k_zapol);
}

QString headerOf(const Centre& centre) {
    return QString(33, '=') + " " + centre.name.trimmed() + " " + QString(18, '=');
}

} // namespace

void calculateCentre(Context& context, const KeyChain& centre, const CalculationPeriod& period,
                     CentreReport report) {
    Tables& tables = context.tables;
    const RowId id = tables.zentr.find(centre);
    if (id == noRow)
        return;
    prepare(tables.zentr.edit(id));
    const RowIds feeders = tables.fider.under(centre);
    if (feeders.empty())
        return;

    const CentreCase run(context, tables.zentr[id], period.kol_day);
    QStringList log;
    for (const RowId feeder : feeders)
        log << calculateFeeder(run, feeder);
    context.user.status({});
    if (log.size() > 1) // more than one feeder's bare header
        appendMessages(tables, QStringList{headerOf(run.centre)} + log);

    const LossSummary summary = ras_god(context, centre, period);
    if (report == CentreReport::Preview)
        previewLosses(context, summary, context.options.pvel ? LossLayout::potery : LossLayout::poteri);
}

void calculateAndReportCentre(Context& context, const KeyChain& centre, const CalculationPeriod& period) {
    context.tables.err_inf.clear();
    calculateCentre(context, centre, period, CentreReport::Preview);
    previewMessages(context, centre, period.pname_mec);
}

} // namespace tiz::tiz10
