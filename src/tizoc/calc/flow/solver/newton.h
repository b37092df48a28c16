#pragma once

// Newton's method for the power balance of the nodes, in polar form.
//
// Node i has the voltage V(i) = U(i) e(i), where e = cos(angle) + j sin(angle). The unknowns are U and
// s = tan(angle / 2), from which e and the chain factor D = U d(angle)/ds follow without trigonometry.
// With N(i) = e(i) conj(sum over k != i of Y(i,k) V(k)), the node sends into the network
//
//     S(i) = U(i)^2 conj(Y(i,i)) + U(i) N(i)
//
// and its mismatch is  dP + j dQ = generation - load(U) - S(i).  A step solves J (ds, dU) = (dP, dQ), where,
// with W(i,k) = V(i) conj(Y(i,k) e(k)), the Jacobian J of S + load is
//
//     by s(i):  j N(i) D(i)           by U(i):  2 U(i) conj(Y(i,i)) + N(i) + d load / dU
//     by s(k):  -j W(i,k) D(k)        by U(k):  W(i,k)
//
// A held variable has a zero column and its equation a zero row, so nodes can change type between steps
// while the pattern of J stays the same.

#include "tizoc/calc/flow/solver/block_matrix.h"
#include "tizoc/calc/flow/solver/circuit.h"
#include "tizoc/calc/flow/solver/load_model.h"

#include <vector>

namespace tiz::tizoc::flow {

/// The largest magnitude of some quantity and the first node that has it.
struct Peak {
    double value = 0;
    int bus = 0;

    /// Takes one more node into account. What is not a number counts as infinite.
    void include(double quantity, int atBus);
};

/// The largest mismatches, MW and Mvar.
struct Mismatch {
    Peak p;
    Peak q;
};

/// The largest corrections of one step.
struct StepSize {
    Peak s;
    Peak u;
};

/// Moves the voltages of a network towards its steady state. When to step and when to stop is the caller's.
class Newton {
public:
    Newton(Circuit& circuit, const LoadModel& loads, EliminationOrder order);

    /// Finds the mismatches at the present voltages, and gives supported and balancing nodes the generation
    /// that balances them.
    Mismatch balance();
    /// The Jacobian at the voltages of the last balance().
    BlockMatrix& fillJacobian();
    /// Corrects the voltages for the mismatches of the last balance().
    StepSize step();
    /// Takes this share of the last step back.
    void stepBack(double share);
    void forgetLastStep();

private:
    Complex balanceBus(int i);
    StepSize applyCorrections(double share);

    Circuit& circuit_;
    const LoadModel& loads_;
    BlockMatrix jacobian_;
    std::vector<int> linkSlots_;          ///< the Jacobian's block for each link
    std::vector<Complex> directions_;     ///< e
    std::vector<Complex> phasors_;        ///< V
    std::vector<Complex> neighbourTerms_; ///< N
    std::vector<Pair> mismatches_;
    std::vector<Pair> corrections_;
};

} // namespace tiz::tizoc::flow
