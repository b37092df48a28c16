/*
 * Runs one power flow per stored stage of the design day and books them all in one method run. The
 * stages must exist beforehand, or the method refuses to start.
 */
#include "tizoc/calc/days/calculated_days.h"

#include "tizoc/calc/days/stage_files.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/calc/methods/month_coefficients.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

MethodOutcome runCalculatedDays(Context& context) {
    if (!hasStages(context)) {
        context.user.pause("Не сформированы расчетные ступени");
        return MethodOutcome::Refused;
    }
    const Period& period = context.period;
    // The weights depend on the period alone, so one set serves all the stages.
    const RegimeWeights weights =
        designHourWeights(period.pkol_day, VDAY(period.pmec_top, period.pnom_god, context.options.pk_free));

    MethodRun run(context, LossMethod::CalculatedDays);
    for (int stage = 1; stage <= stageCount; ++stage) {
        context.user.status(QString("Расчет %1 ступени графика").arg(stage, 2));
        std::optional<Network> network = run.readCase(stageFile(stage));
        // A stage that yields no network is passed over and the next one is tried; a stopped run
        // returns at once, without finish().
        if (network && run.book(std::move(*network), weights).stopped())
            return MethodOutcome::Stopped;
    }
    return run.finish();
}

} // namespace tiz::tizoc
