/*
 * Runs a loss method over the schemes listed in `comm_inf`. `runSchemes` first checks that the
 * listed durations fill the period, then reads, weighs and books each scheme in one `MethodRun`,
 * and finishes it. The kind of list decides the unit of `t_sr`, the weights, and whether node
 * energies are first turned into mean powers.
 */
#include "tizoc/calc/methods/scheme_methods.h"

#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/core/context.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {
namespace {

constexpr double newSchemeFillFactor = 0.8;
constexpr double leastFillFactor = 0.1; ///< a scheme with a smaller one takes that of the settings

LossMethod methodOf(SchemeList list) {
    if (list == SchemeList::TelemetryRegimes)
        return LossMethod::ReverseFlows;
    return list == SchemeList::MaximumLosses ? LossMethod::MaximumLossesBySchemes
                                             : LossMethod::AverageLoadsBySchemes;
}

/// Tells the user when the durations do not add up.
bool fillsPeriod(Context& context, SchemeList list) {
    // `t_sr` is summed as stored, so the period must be taken in the same unit as the list.
    const bool inHours = list == SchemeList::TelemetryRegimes;
    if (sameDuration(listedDuration(context.tables, list),
                     inHours ? context.period.hours() : context.period.pkol_day))
        return true;
    context.user.notice(inHours ? "Сумма периодов не соответствует числу часов месяцa"
                                : "Сумма заданных дней не соответствует числу дней расчетного периода",
                        3);
    return false;
}

RegimeWeights weightsOf(const Settings& scheme, SchemeList list, double commonFillFactor) {
    if (list == SchemeList::TelemetryRegimes)
        return measuredFormFactorWeights(scheme.t_sr, scheme.k_for);
    const double hours = scheme.t_sr * hoursPerDay;
    // A fill factor left at 0 falls below the limit too, which keeps it out of the division in the
    // form factor estimate. A value of exactly 0.1 is kept.
    const double kz = scheme.kzgr < leastFillFactor ? commonFillFactor : scheme.kzgr;
    return list == SchemeList::MaximumLosses ? maximumLossWeights(hours, kz) : averageLoadWeights(hours, kz);
}

} // namespace

RowIds schemeRecords(const Tables& tables, SchemeList list) {
    RowIds records =
        tables.comm_inf.where([list](const Settings& row) { return row.n_ras == static_cast<int>(list); });
    // The settings record lies in the same table, and its `n_ras` holds the number of the last
    // method run, which can equal that of a list.
    std::erase(records, settingsRecord);
    return records;
}

Settings newTypicalScheme(SchemeList list) {
    return {.kzgr = newSchemeFillFactor, .t_sr = 1, .n_ras = static_cast<int>(list)};
}

double listedDuration(const Tables& tables, SchemeList list) {
    double sum = 0;
    for (const RowId id : schemeRecords(tables, list))
        sum += tables.comm_inf[id].t_sr;
    return sum;
}

MethodOutcome runSchemes(Context& context, SchemeList list,
                         const std::function<void(const QString&)>& announce) {
    if (!fillsPeriod(context, list))
        return MethodOutcome::Refused;

    MethodRun run(context, methodOf(list));
    for (const Settings& scheme : context.tables.comm_inf.rows(schemeRecords(context.tables, list))) {
        const QString nodeFile = scheme.sxema.trimmed();
        std::optional<Network> network = run.readCase(nodeFile);
        // A skipped scheme books no hours, so the run goes on and `finish` reports the totals as
        // partial.
        if (!network)
            continue;
        if (announce)
            announce(nodeFile);
        // The energies belong to the whole period, so they are divided by its hours and not by the
        // scheme's own days. The scheme's duration enters only through its weights.
        if (list == SchemeList::AverageLoads)
            network = atMeanPowers(std::move(*network), context.period.hours());
        // Leaving without `finish` keeps the previous totals. A regime that was not solved does
        // not end the loop.
        if (run.book(std::move(*network), weightsOf(scheme, list, context.options.pkzgr)).stopped())
            return MethodOutcome::Stopped;
    }
    return run.finish();
}

} // namespace tiz::tizoc
