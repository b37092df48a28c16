#include "tiz10/calc/numerics/load_balancing.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {
namespace {

constexpr double tolerance = 0.0001; // MW and Mvar
constexpr double unsettled = 0.1;    // an imbalance that has not been measured yet
constexpr ByLoadClass classWeights{{1, 10, 50}};
constexpr std::array loadClasses{LoadClass::EnergyGiven, LoadClass::LoadFactorGiven,
                                 LoadClass::ProportionalToRating};

/// Factors on the base loads.
struct LoadFactors {
    ByLoadClass active;
    double reactive = 0;
};

/// Class factors that spread `imbalance`, MW, over the base loads. A correction of 10 % or more
/// is damped by taking the mean with the previous factor.
ByLoadClass fitActive(const ByLoadClass& bases, double imbalance, const ByLoadClass& previous) {
    constexpr double largeCorrection = 0.1;
    double weightedBase = 0;
    for (const LoadClass c : loadClasses)
        weightedBase += classWeights[c] * bases[c];

    ByLoadClass factors;
    if (bases.total() == 0 || weightedBase == 0)
        return factors;
    for (const LoadClass c : loadClasses) {
        if (bases[c] <= 0)
            continue;
        const double correction = classWeights[c] * imbalance / weightedBase;
        const bool damped = std::abs(correction) >= largeCorrection;
        factors[c] = std::max(0.0, damped ? (1 + correction + previous[c]) / 2 : 1 + correction);
    }
    return factors;
}

/// The reactive factor moved a fifth of the way towards closing `imbalance`, Mvar.
double fitReactive(double reactiveLoad, double imbalance, double previous) {
    constexpr double gain = 0.4;
    constexpr double largestStep = 0.8;
    constexpr double lowestFactor = 0.1;
    if (reactiveLoad <= 0)
        return previous;
    const double step = std::clamp(gain * imbalance / reactiveLoad, -largestStep, largestStep);
    return std::max(lowestFactor, previous + step / 2);
}

/// The factors of a feeder whose supply cannot be shared out.
LoadFactors fixedFactors(SupplyKind supplyKind, const ByLoadClass& bases) {
    constexpr double reactiveFactor = 0.9;
    const bool counts = supplyKind == SupplyKind::Unknown && bases[LoadClass::EnergyGiven] > 0;
    return {.active = {{counts ? 1.0 : 0.0, 0, 0}}, .reactive = reactiveFactor};
}

void setLoads(const FeederModel& model, const std::vector<double>& bases, const LoadFactors& factors,
              FeederFlow& flow) {
    for (std::size_t i = 0; i < flow.nodes.size(); ++i) {
        const FeederModel::Node& node = model.nodes()[i];
        if (!node.load)
            continue;
        const Load& load = model.loadAt(node);
        const double active = bases[*node.load] * factors.active[load.loadClass];
        flow.nodes[i].load = {active, active * load.tangent * factors.reactive};
    }
}

/// Under a gross overload the sweeps can settle on a false solution, in which a drop exceeds the voltage and
/// turns it round.
bool isFalseSolution(const FeederModel& model, const FeederFlow& flow) {
    for (std::size_t i = model.tree().firstFed(); i < flow.nodes.size(); ++i) {
        const FeederModel::Node& node = model.nodes()[i];
        const double sending = flow.nodes[node.parent].voltage;
        if (voltageDrop(flow.nodes[i].flow, sending, node.branch.impedance).real() >= sending)
            return true;
    }
    return false;
}

} // namespace

FeederFlow balanceToSupply(const FeederModel& model, const std::vector<double>& bases,
                           const BalancingTask& task) {
    const ByLoadClass classBases = model.sumByClass(bases);
    FeederFlow flow;
    flow.nodes.assign(model.nodes().size(), NodeFlow{.voltage = task.busVoltage});

    LoadFactors factors{.active = {{1, 1, 1}}, .reactive = task.reactiveFactor};
    Power loads(classBases.total(), classBases.total() * task.tangent);
    Power losses = task.lossEstimate;
    double reactiveImbalance = unsettled;

    for (int pass = 0; pass < maxBalancingPasses; ++pass) {
        if (task.supplyKind == SupplyKind::Metered) {
            reactiveImbalance = task.supply * task.tangent - loads.imag() - losses.imag();
            factors = {
                fitActive(classBases, task.supply - classBases.total() - losses.real(), factors.active),
                fitReactive(loads.imag(), reactiveImbalance, factors.reactive)};
        } else {
            factors = fixedFactors(task.supplyKind, classBases);
        }
        setLoads(model, bases, factors, flow);
        sweep(model, task.limits, flow);

        loads = flow.totalLoad();
        losses = flow.losses.total();
        const double activeImbalance = task.supply - loads.real() - losses.real();
        const bool balanced =
            std::abs(activeImbalance) <= tolerance && std::abs(reactiveImbalance) <= tolerance;
        if (balanced || flow.collapsed())
            break;
    }

    if (flow.outcome != SweepOutcome::Converged || isFalseSolution(model, flow)) {
        flow.outcome = SweepOutcome::Collapsed;
        flow.losses = {};
    }
    return flow;
}

} // namespace tiz::tiz10
