#pragma once

#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/numerics/radial_tree.h"

#include <array>
#include <vector>

namespace tiz::tiz10 {

constexpr std::size_t phaseCount = 3;
constexpr double nominalPhaseVoltage = 220; ///< V

/// One value for each of the phases A, B and C.
template <class T>
using PerPhase = std::array<T, phaseCount>;

/// A section of a four-wire 0.4 kV line, or a bundle of parallel ones.
struct FourWireBranch {
    Ends ends;
    Impedance phase;
    Impedance neutral;
    double length = 0;        ///< km
    int parallel = 1;         ///< sections merged into the branch
    bool singlePhase = false; ///< exactly one phase is loaded at its end
};

/// A 0.4 kV line as the calculation sees it.
struct FourWireLine {
    RadialTree tree;
    std::vector<FourWireBranch> branches;
    std::vector<PerPhase<double>> loads; ///< W, before balancing, in the order of the tree's nodes

    const FourWireBranch& feeding(std::size_t node) const { return branches[tree.nodes()[node].branch]; }
};

/// One phase at a node and in the branch that feeds it; W, var and V.
struct PhaseState {
    Power load;
    Power flow; ///< at the sending end
    double loss = 0;
    std::complex<double> phasor;
    double voltage = 0;

    /// Whether the phase wire reaches the node at all.
    bool isLive() const { return load != 0.0 || flow != 0.0; }
};

/// The neutral wire at a node and in the branch that feeds it; W, var, V and A.
struct NeutralState {
    std::complex<double> current;
    Power flow; ///< the phase loads behind the branch, added as phasors
    double loss = 0;
    std::complex<double> displacement;
};

struct FourWireNode {
    PerPhase<PhaseState> phases;
    NeutralState neutral;

    double phaseLosses() const { return phases[0].loss + phases[1].loss + phases[2].loss; }
};

/// A load flow of a 0.4 kV line at average load.
struct FourWireFlow {
    std::vector<FourWireNode> nodes; ///< in the order of the tree's nodes
    Power losses;                    ///< of all wires, W and var
    SweepOutcome outcome = SweepOutcome::Unconverged;
};

/// The regime to which the loads of a 0.4 kV line are fitted.
struct PhaseFlowTask {
    double power = 0; ///< W
    double tangent = 0;
    double busVoltage = 0;      ///< V, phase to neutral
    bool isConsumption = false; ///< `power` is what the consumers take, and losses come on top
};

/// Phase-wise load flow inside a balancing loop.
///
/// Each pass scales all loads by a common active factor a and reactive factor b so that loads and
/// losses take up the supply, sweeps the three phases separately from a flat voltage profile, and
/// then adds the neutral: I₀ = Σ (Ia + Ib·e^(j120°) + Ic·e^(−j120°)), ΔP₀ = |I₀|² · r₀.
FourWireFlow solvePhaseFlow(const FourWireLine& line, const PhaseFlowTask& task);

} // namespace tiz::tiz10
