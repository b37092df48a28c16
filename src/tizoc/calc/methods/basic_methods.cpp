/*
 * Runs the two methods that need only one power flow, at the maximum loads or at the mean loads.
 * Each chooses the weights that carry the single regime over to the whole period, from an exact
 * figure in the settings record or from the fill factor. `runSingleRegime` then gets the network
 * and the weights and yields the outcome.
 */
#include "tizoc/calc/methods/basic_methods.h"

#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/calc/methods/month_coefficients.h"
#include "tizoc/core/context.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {

MethodOutcome runMaximumLosses(Context& context, GraphShape shape) {
    const Period& period = context.period;
    const Options& options = context.options;
    const double tday = TDAY(period.pmec_top, period.pnom_god, options.pk_free);
    RegimeWeights weights =
        shape == GraphShape::Exact
            ? exactTauWeights(period.hours(), context.tables.comm_inf[settingsRecord].tayr, tday)
            : maximumLossWeights(period.hours(), options.pkzgr);
    // Applies to the weights of either shape: a `tp` of 744 with a fill factor of 0.5 becomes 372.
    weights.tp *= options.pkzgr; // the hours in which the maximum loads give the period's consumption
    return runSingleRegime(context, LossMethod::MaximumLosses, currentNetwork(context.tables), weights);
}

MethodOutcome runAverageLoads(Context& context, GraphShape shape) {
    const Period& period = context.period;
    const double squaredFormFactor = context.tables.comm_inf[settingsRecord].k_for;
    const double vday = VDAY(period.pmec_top, period.pnom_god, context.options.pk_free);
    // An exact request falls back to the estimate when `k_for` is below 1, which includes a figure
    // left at 0. Exactly 1, a flat graph, is accepted.
    const RegimeWeights weights = shape == GraphShape::Exact && squaredFormFactor >= 1
                                      ? exactFormFactorWeights(period.hours(), squaredFormFactor, vday)
                                      : averageLoadWeights(period.hours(), context.options.pkzgr);
    return runSingleRegime(context, LossMethod::AverageLoads,
                           atMeanPowers(currentNetwork(context.tables), period.hours()), weights);
}

} // namespace tiz::tizoc
