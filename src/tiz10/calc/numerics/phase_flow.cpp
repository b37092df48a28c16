#include "tiz10/calc/numerics/phase_flow.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {
namespace {

constexpr double powerTolerance = 0.01;   // W and var
constexpr double voltageTolerance = 0.01; // V
constexpr double collapseVoltage = 100;   // V
constexpr double lowestSquare = 100;      // V²; a voltage below its root restarts from nominal
constexpr double unsettled = 0.1;         // an imbalance that has not been measured yet
constexpr PerPhase<std::complex<double>> phaseTurn{{{1, 0}, {-0.5, 0.866}, {-0.5, -0.866}}};

using Nodes = std::vector<FourWireNode>;

/// Starts a pass: a flat voltage profile and the loads times `factor`. Returns the total load.
Power startPass(const FourWireLine& line, double busVoltage, Power factor, Nodes& nodes) {
    Power total;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i] = {};
        for (std::size_t phase = 0; phase < phaseCount; ++phase) {
            PhaseState& state = nodes[i].phases[phase];
            state.phasor = state.voltage = busVoltage;
            state.load = line.loads[i][phase] * factor;
            total += state.load;
        }
    }
    return total;
}

/// Gathers the flows from the far ends towards the bus. Returns the losses of the phase wires.
Power passBackward(const FourWireLine& line, Nodes& nodes) {
    for (FourWireNode& node : nodes) {
        for (PhaseState& state : node.phases)
            state.flow = state.load;
    }
    Power losses;
    for (std::size_t i = nodes.size(); i-- > line.tree.firstFed();) {
        FourWireNode& parent = nodes[line.tree.nodes()[i].parent];
        for (std::size_t phase = 0; phase < phaseCount; ++phase) {
            PhaseState& state = nodes[i].phases[phase];
            const Power loss = branchLoss(state.flow, state.voltage, line.feeding(i).phase);
            state.loss = loss.real();
            state.flow += loss;
            parent.phases[phase].flow += state.flow;
            losses += loss;
        }
    }
    return losses;
}

/// Renews one phase voltage from the parent's. Returns whether it has moved.
bool renewVoltage(PhaseState& state, const PhaseState& parent, Impedance impedance) {
    const double previous = state.voltage;
    state.phasor = parent.phasor - std::conj(voltageDrop(state.flow, parent.voltage, impedance));
    const double voltageSquared = std::norm(state.phasor);
    state.voltage = voltageSquared > lowestSquare ? std::sqrt(voltageSquared) : nominalPhaseVoltage;
    return std::abs(state.voltage - previous) > voltageTolerance;
}

/// Renews the voltages from the bus outwards. A sunken node counts as a collapse only when no
/// node after it still moves.
SweepOutcome passForward(const FourWireLine& line, Nodes& nodes) {
    SweepOutcome outcome = SweepOutcome::Converged;
    for (std::size_t i = line.tree.firstFed(); i < nodes.size(); ++i) {
        const FourWireNode& parent = nodes[line.tree.nodes()[i].parent];
        auto& phases = nodes[i].phases;
        for (std::size_t phase = 0; phase < phaseCount; ++phase) {
            if (renewVoltage(phases[phase], parent.phases[phase], line.feeding(i).phase))
                outcome = SweepOutcome::Unconverged;
        }
        if (std::ranges::min(phases, {}, &PhaseState::voltage).voltage < collapseVoltage) {
            outcome = SweepOutcome::Collapsed;
            for (PhaseState& state : phases)
                state.voltage = nominalPhaseVoltage;
        }
    }
    return outcome;
}

void sweepPhases(const FourWireLine& line, FourWireFlow& flow) {
    flow.outcome = SweepOutcome::Unconverged;
    for (int count = 0; count < maxSweeps && flow.outcome == SweepOutcome::Unconverged; ++count) {
        flow.losses = passBackward(line, flow.nodes);
        flow.outcome = isFinite(flow.losses) ? passForward(line, flow.nodes) : SweepOutcome::Collapsed;
    }
}

/// Finds the currents and the displacement of the neutral. Returns its losses.
double solveNeutral(const FourWireLine& line, Nodes& nodes) {
    double losses = 0;
    for (std::size_t i = nodes.size(); i-- > line.tree.firstFed();) {
        NeutralState& neutral = nodes[i].neutral;
        for (std::size_t phase = 0; phase < phaseCount; ++phase) {
            const PhaseState& state = nodes[i].phases[phase];
            neutral.current += state.load / state.voltage * phaseTurn[phase];
            neutral.flow += state.load * phaseTurn[phase];
        }
        neutral.loss = std::norm(neutral.current) * line.feeding(i).neutral.real();
        losses += neutral.loss;
        NeutralState& parent = nodes[line.tree.nodes()[i].parent].neutral;
        parent.current += neutral.current;
        parent.flow += neutral.flow;
    }
    for (std::size_t i = line.tree.firstFed(); i < nodes.size(); ++i) {
        NeutralState& neutral = nodes[i].neutral;
        neutral.displacement = nodes[line.tree.nodes()[i].parent].neutral.displacement +
                               line.feeding(i).neutral * std::conj(neutral.current);
    }
    return losses;
}

/// A gross overload can slip past the voltage test: the sweeps either run away, or settle on a false solution
/// in which the drop exceeds the voltage and turns it round.
bool isImpossible(const FourWireFlow& flow, double load) {
    if (flow.outcome == SweepOutcome::Unconverged && flow.losses.real() > load)
        return true;
    return std::ranges::any_of(flow.nodes, [](const FourWireNode& node) {
        return std::ranges::any_of(node.phases,
                                   [](const PhaseState& state) { return state.phasor.real() <= 0; });
    });
}

double limitedStep(double relativeImbalance) {
    constexpr double largestStep = 0.5;
    return std::clamp(relativeImbalance, -largestStep, largestStep);
}

} // namespace

FourWireFlow solvePhaseFlow(const FourWireLine& line, const PhaseFlowTask& task) {
    FourWireFlow flow;
    flow.nodes.resize(line.tree.nodes().size());
    double active = 1;
    double reactive = 1;
    Power loads(task.power, task.power * task.tangent);
    double reactiveImbalance = unsettled;

    for (int pass = 0; pass < maxBalancingPasses; ++pass) {
        const double supply = task.power + (task.isConsumption ? flow.losses.real() : 0);
        if (task.power > 0) {
            const double shortfall = task.isConsumption ? 0 : -flow.losses.real();
            active = (3 * (1 + limitedStep(shortfall / task.power)) + active) / 4;
            reactiveImbalance = supply * task.tangent - loads.imag() - flow.losses.imag();
            reactive += limitedStep(shareOf(reactiveImbalance, loads.imag())) / 2;
        }
        loads = startPass(line, task.busVoltage, active * Power(1, task.tangent * reactive), flow.nodes);
        sweepPhases(line, flow);
        if (flow.outcome == SweepOutcome::Collapsed)
            return flow;
        flow.losses += solveNeutral(line, flow.nodes);

        const double activeImbalance = supply - loads.real() - flow.losses.real();
        if (std::abs(activeImbalance) <= powerTolerance && std::abs(reactiveImbalance) <= powerTolerance)
            break;
    }

    if (isImpossible(flow, loads.real()))
        flow.outcome = SweepOutcome::Collapsed;
    return flow;
}

} // namespace tiz::tiz10
