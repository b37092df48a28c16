/*
 * Runs a batch of variants: the plan prepares each network, the flow runner solves it, and the
 * plan completes the row from the result. The rows gather in a local list, and `nxpe` changes only
 * after the last run, whether the batch finished or was stopped.
 */
#include "tizoc/calc/variants/variant_runs.h"

#include "tizoc/calc/flow/flow_runner.h"
#include "tizoc/calc/variants/variant_plan.h"
#include "tizoc/core/context.h"

#include <algorithm>
#include <optional>

namespace tiz::tizoc {
namespace {

// The last group is the last element, so everything before it has to agree.
bool differOnlyInLastGroup(const Variant& a, const Variant& b) {
    return std::equal(a.begin(), a.end() - 1, b.begin());
}

// Only a lack of marked districts refuses the batch. Too many bring a message, and the runs go on
// with those that the plan keeps.
bool checkDistricts(Context& context) {
    const size_t marked = markedDistricts(context.tables.name_r).size();
    if (marked == 0)
        context.user.tell(
            "Не отмечен ни один район. Поставьте отметку \"Печать\" в окне \"Названия районов\"");
    if (marked > countedDistrictCount)
        context.user.pause("Одновременно для расчета нельзя задать более 9 районов");
    return marked > 0;
}

/// False when the user stops the runs.
bool runAll(const VariantPlan& plan, FlowRunner& runner, const std::function<void(int)>& onRun,
            std::vector<VariantRun>& runs) {
    // Counts the runs begun, so an unsolved one leaves a gap in `n_ras`, while a skipped variant
    // takes no number.
    int number = 0;
    std::optional<Variant> failed;
    for (const Variant& variant : plan.variants()) {
        // After a failure at level 0 of the last group its levels 1 and 2 are skipped; the next
        // change of another factor ends the skipping.
        if (failed && differOnlyInLastGroup(variant, *failed))
            continue;
        auto [network, run] = plan.prepare(variant);
        run.n_ras = ++number;
        onRun(number);
        const FlowResult& result = runner.run(std::move(network.nodes), std::move(network.branches));
        if (result.stopped())
            return false;
        if (result.usable()) {
            plan.record(variant, result, run);
            runs.push_back(run);
        } else {
            failed = variant;
        }
    }
    return true;
}

} // namespace

bool runVariants(Context& context, const std::function<void(int)>& onRun) {
    if (!checkDistricts(context))
        return false;
    Tables& tables = context.tables;
    const VariantPlan plan(tables.name_r, {tables.uzl.rows(), tables.vtv.rows()});
    FlowRunner runner(context, LossMethod::VariantRuns);
    std::vector<VariantRun> runs;
    const bool finished = runAll(plan, runner, onRun, runs);
    // Reached after a stop as well.
    runner.store();

    // A batch that is given up before its first row has nothing to put in the place of the earlier ones.
    if (context.calculation.clear_tab && (finished || !runs.empty()))
        tables.nxpe.clear();
    tables.nxpe.appendAll(runs);
    return finished;
}

} // namespace tiz::tizoc
