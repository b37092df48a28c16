/*
 * Solves a feeder's load flow by iteration over a node list in which parents precede children.
 * `sweep` alternates a backward pass, which turns voltages into flows and losses, with a forward
 * pass, which turns flows into voltages, until these settle, collapse or reach the sweep limit.
 * Both passes work on the same node states. Loads and non-zero voltages must be in place
 * beforehand: the passes divide by voltage and never set that of a supply node.
 */
#include "tiz10/calc/numerics/radial_sweep.h"

#include "platform/base/units.h"

#include <cmath>

namespace tiz::tiz10 {
namespace {

constexpr double voltageTolerance = 0.01; // kV
constexpr double lowestVoltage = 0.5;     // per unit of nominal

// With metering on the high side only insulation and charging count, in step with `passBackward`,
// which then keeps the other losses out of the flow. The load and constant sums ignore ownership;
// the own sums leave out consumer property.
void addLosses(LossSums& sums, const Branch& branch, const Load& load, const NodeFlow& state) {
    sums.constant += Power(branch.insulation, -state.charging / 2) * milli;
    if (load.meteredOnHighSide)
        return;
    const Power noLoad = load.noLoad * state.noLoadFactor;
    sums.load += state.loadLoss;
    sums.constant += noLoad;
    if (!load.consumerOwned)
        sums.ownNoLoad += noLoad.real();
    if (!branch.consumerOwned)
        (branch.transformer ? sums.ownTransformers : sums.ownLines) += state.loadLoss.real();
}

/// Gathers the flows from the far ends towards the bus.
LossSums passBackward(const FeederModel& model, double nominalVoltage, std::vector<NodeFlow>& states) {
    // Flows are accumulated with `+=`, so leftovers of the previous sweep would be counted again.
    for (NodeFlow& state : states)
        state.flow = state.noLoadFlow = 0;

    LossSums sums;
    const double perSquaredVoltage = milli / square(nominalVoltage);
    // Counting down finishes the children first, so `state.flow` already holds what they draw.
    for (std::size_t i = states.size(); i-- > model.tree().firstFed();) {
        const FeederModel::Node& node = model.nodes()[i];
        const Load& load = model.loadAt(node);
        NodeFlow& state = states[i];
        NodeFlow& parent = states[node.parent];

        // At 10.5 kV against a nominal 10 the factor is 1.1025 times `milli`.
        state.noLoadFactor = square(parent.voltage) * perSquaredVoltage;
        state.charging = node.branch.charging * square(state.voltage) * milli;
        state.flow += state.load + Power(node.branch.insulation, -state.charging) * milli;
        state.loadLoss = branchLoss(state.flow, state.voltage, node.branch.impedance);
        if (!load.meteredOnHighSide) {
            const Power noLoad = load.noLoad * state.noLoadFactor;
            state.flow += noLoad + state.loadLoss;
            state.noLoadFlow += noLoad;
        }
        parent.flow += state.flow;
        parent.noLoadFlow += state.noLoadFlow;
        addLosses(sums, node.branch, load, state);
    }
    return sums;
}

/// Renews the voltages from the bus outwards. A node outside the permitted band counts as a
/// collapse only when no node after it still moves.
SweepOutcome passForward(const FeederModel& model, const SweepLimits& limits, bool checksBand,
                         std::vector<NodeFlow>& states) {
    const double nominal = limits.nominalVoltage;
    SweepOutcome outcome = SweepOutcome::Converged;
    for (std::size_t i = model.tree().firstFed(); i < states.size(); ++i) {
        const FeederModel::Node& node = model.nodes()[i];
        NodeFlow& state = states[i];
        const double sending = states[node.parent].voltage;
        const double voltageSquared =
            std::norm(sending - voltageDrop(state.flow, sending, node.branch.impedance));
        if (!std::isfinite(voltageSquared))
            return SweepOutcome::Collapsed;

        double voltage = voltageSquared > limits.lowestSquare ? std::sqrt(voltageSquared) : nominal;
        if (std::abs(voltage - state.voltage) > voltageTolerance)
            outcome = SweepOutcome::Unconverged;
        // With a nominal 10 kV, 4.9 is out of the band and 5.0 is not. Resetting to nominal gives
        // the nodes behind a usable sending voltage; if a later node moves, the outcome returns to
        // unconverged and `sweep` goes on.
        if (checksBand && (voltage < lowestVoltage * nominal || voltage > limits.highestVoltage * nominal)) {
            outcome = SweepOutcome::Collapsed;
            voltage = nominal;
        }
        state.voltage = voltage;
    }
    return outcome;
}

} // namespace

Power FeederFlow::totalLoad() const {
    Power total;
    for (const NodeFlow& node : nodes)
        total += node.load;
    return total;
}

void sweep(const FeederModel& model, const SweepLimits& limits, FeederFlow& flow) {
    flow.outcome = SweepOutcome::Unconverged;
    for (int count = 1; count <= maxSweeps && flow.outcome == SweepOutcome::Unconverged; ++count) {
        // These losses rest on the voltages before the forward pass; on convergence no node has
        // since moved by more than `voltageTolerance`.
        flow.losses = passBackward(model, limits.nominalVoltage, flow.nodes);
        flow.outcome = passForward(model, limits, count >= limits.firstCheckedSweep, flow.nodes);
    }
}

double consumerLoad(const FeederModel& model, const FeederFlow& flow) {
    double total = 0;
    for (std::size_t i = 0; i < flow.nodes.size(); ++i) {
        if (model.loadAt(model.nodes()[i]).consumerOwned)
            total += flow.nodes[i].load.real();
    }
    return total;
}

} // namespace tiz::tiz10
