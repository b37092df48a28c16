#include "tizoc/calc/flow/power_flow.h"

#include "tizoc/calc/flow/circuit_reader.h"
#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/input_checks.h"
#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/calc/flow/solver/islands.h"
#include "tizoc/calc/flow/solver/iteration.h"
#include "tizoc/calc/flow/solver/newton.h"
#include "tizoc/calc/flow/solver/ordering.h"
#include "tizoc/calc/flow/write_results.h"

#include <optional>
#include <utility>

namespace tiz::tizoc {
namespace {

using namespace flow;

constexpr size_t kol_uzl = 2000; ///< most nodes of a calculated network

void clearEarlierResults(std::vector<Branch>& branches) {
    int npl = 0;
    for (Branch& branch : branches) {
        static_cast<BranchResults&>(branch) = {};
        branch.npl = ++npl;
    }
}

/// Checks the network, connects it and settles its balancing nodes, noting in the result the nodes that it
/// takes out. Gives an ending if the run must stop.
std::optional<FlowEnding> prepare(Circuit& circuit, FlowResult& result, FlowLog& log,
                                  FlowProgress& progress) {
    checkNumbering(circuit, log);
    ensureBalancingNode(circuit, log);
    if (log.hasErrors())
        return FlowEnding::InputErrors;

    progress.reach(polzun::numbersChecked);
    circuit.connect();
    checkConnections(circuit, log);
    checkRanges(circuit, log);
    checkLengths(circuit, result.branches, log);
    progress.reach(polzun::connected);
    if (log.hasErrors())
        return FlowEnding::InputErrors;
    if (progress.stopRequested())
        return FlowEnding::Stopped;

    result.leftOut = settleIslands(circuit, log);
    progress.reach(polzun::islandsFound);
    checkVoltages(circuit, log);
    if (log.hasErrors())
        return FlowEnding::InputErrors;
    return std::nullopt;
}

FlowEnding calculate(Circuit& circuit, const FlowSettings& settings, FlowProgress& progress,
                     FlowResult& result) {
    FlowLog log(result.log, settings.verbose);
    if (const std::optional<FlowEnding> ending = prepare(circuit, result, log, progress)) {
        if (ending == FlowEnding::InputErrors)
            log.add("Расчет окончен c ошибками в исходной информации!");
        return *ending;
    }

    std::optional<EliminationOrder> order = orderForElimination(circuit, progress);
    if (!order) {
        log.add("Превышено число разрешенных связей");
        return FlowEnding::TooManyLinks;
    }

    Newton newton(circuit, settings.loads, std::move(*order));
    const IterationOutcome outcome = iterate(circuit, newton, settings, log, progress);
    result.steps = outcome.steps;
    // The figures of the last iterate of a run that was not solved mean nothing, in the log as elsewhere.
    if (outcome.ending < FlowEnding::Converged)
        return outcome.ending;

    progress.reach(polzun::full);
    writeResults(circuit, settings, log, result);
    return outcome.ending;
}

FlowEnding run(const FlowSettings& settings, FlowProgress& progress, FlowResult& result) {
    progress.reach(polzun::started);
    if (progress.stopRequested())
        return FlowEnding::StoppedAtStart;
    if (result.nodes.size() > kol_uzl)
        return FlowEnding::TooManyNodes;

    clearEarlierResults(result.branches);
    Circuit circuit = readCircuit(result.nodes, result.branches, settings);
    if (circuit.buses.empty())
        return FlowEnding::NoNodes;
    if (circuit.elements.empty())
        return FlowEnding::NoBranches;
    progress.reach(polzun::read);
    return calculate(circuit, settings, progress, result);
}

} // namespace

FlowOutcome FlowResult::kon() const {
    if (stopped())
        return FlowOutcome::Stopped;
    if (!usable())
        return FlowOutcome::Failed;
    return ending == FlowEnding::TypesChanged ? FlowOutcome::DoneWithTypeChanges : FlowOutcome::Done;
}

bool FlowResult::stopped() const {
    return ending == FlowEnding::Declined || ending == FlowEnding::StoppedAtStart ||
           ending == FlowEnding::Stopped;
}

FlowResult solvePowerFlow(std::vector<Node> nodes, std::vector<Branch> branches, const FlowSettings& settings,
                          FlowProgress& progress) {
    FlowResult result;
    result.nodes = std::move(nodes);
    result.branches = std::move(branches);
    result.ending = run(settings, progress, result);
    return result;
}

} // namespace tiz::tizoc
