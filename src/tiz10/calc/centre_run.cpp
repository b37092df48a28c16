#include "tiz10/calc/centre_run.h"

#include "tiz10/calc/feeder/feeder_run.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/input_limits.h"

namespace tiz::tiz10 {
namespace {

/// Clears the totals, and gives the average-load method a minimum load when there is none.
void prepare(Centre& centre) {
    const double subscribersSupply = centre.ener_stor;
    static_cast<LossTotals&>(centre) = {};
    centre.ener_stor = subscribersSupply;
    centre.enerps = 0;
    centre.k_min = minimumLoadOf(centre);
}

QString headerOf(const Centre& centre) {
    return QString(33, '=') + " " + centre.name.trimmed() + " " + QString(18, '=');
}

/// Why the inputs of the centre allow no calculation, if they do not: the checks of its form, which the runs
/// of a district, an enterprise and a non-standard period pass by.
std::optional<QString> refusalOf(const Centre& centre) {
    if (const QString fault = graphFaults(centre).factor; !fault.isEmpty())
        return withValue(fault, centre.k_zapol);
    if (const std::optional<NegativeValue> negative = negativeInput(centre))
        return negativeValueMessage(*negative);
    return std::nullopt;
}

/// What the form of the centre draws red, but calculates with.
QStringList warningsOf(const Centre& centre) {
    QStringList warnings;
    if (!graphFaults(centre).minimum.isEmpty())
        warnings << "** " + minimumAboveFillFactor(centre.k_min, centre.k_zapol);
    if (centre.tg_zp > greatestUsualTangent)
        warnings << "** " + withValue("Тангенс \"Фи\" в ЦП превышает 1.5", centre.tg_zp);
    return warnings;
}

/// Marks the centre and its feeders as not calculated for the period, with nothing left of their earlier
/// results, so that no total of the district or the enterprise counts them.
void leaveOut(Context& context, const KeyChain& centre, const CalculationPeriod& period) {
    Tables& tables = context.tables;
    const CentreCase run(context, tables.zentr[tables.zentr.find(centre)], period.kol_day);
    for (const RowId feeder : tables.fider.under(centre))
        leaveFeederOut(run, feeder);
    ras_god(context, centre, period);
    tables.zentr.edit(tables.zentr.find(centre)).kod_ur = ResultCode::Failed;
}

} // namespace

double minimumLoadOf(const Centre& centre) {
    if (centre.tip_graph == GraphMode::HourlyGraphs || centre.k_min != 0)
        return centre.k_min;
    return square(centre.k_zapol < 1 ? centre.k_zapol : 1 / centre.k_zapol);
}

void calculateCentre(Context& context, const KeyChain& centre, const CalculationPeriod& period,
                     CentreReport report) {
    Tables& tables = context.tables;
    const RowId id = tables.zentr.find(centre);
    if (id == noRow)
        return;
    if (const std::optional<QString> refusal = refusalOf(tables.zentr[id])) {
        appendMessages(tables, {headerOf(tables.zentr[id]), "**** " + *refusal + ". ЦП не рассчитан"});
        return leaveOut(context, centre, period);
    }
    const QStringList warnings = warningsOf(tables.zentr[id]);
    prepare(tables.zentr.edit(id));
    const RowIds feeders = tables.fider.under(centre);
    if (feeders.empty())
        return;

    const CentreCase run(context, tables.zentr[id], period.kol_day);
    QStringList log;
    for (const RowId feeder : feeders)
        log << calculateFeeder(run, feeder);
    context.user.status({});
    if (log.size() > 1 || !warnings.isEmpty()) // more than one feeder's bare header
        appendMessages(tables, QStringList{headerOf(run.centre)} + warnings + log);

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
