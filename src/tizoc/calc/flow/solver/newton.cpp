/*
 * Moves the voltages of the circuit, in place, by Newton steps. balance() stores phasors,
 * neighbour terms and mismatches; step() builds the Jacobian from them, solves for the corrections
 * and applies them. A balance() has to come before each step(), or the step works with values of
 * older voltages. The corrections stay stored so that stepBack() can undo part of them.
 */
#include "tizoc/calc/flow/solver/newton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tiz::tizoc::flow {
namespace {

Complex timesJ(Complex z) {
    return {-z.imag(), z.real()};
}

/// Adds the derivatives of one node's power by another's s and U, leaving out whatever is held.
void addDerivatives(Block& block, const Bus& of, const Bus& by, Complex byS, Complex byU) {
    // A fixed angle drops both equations of its node and both of its unknowns; a fixed magnitude
    // drops just the Q row and the U column.
    if (!of.angleIsFree() || !by.angleIsFree())
        return;
    block.ps += byS.real();
    if (by.magnitudeIsFree())
        block.pu += byU.real();
    if (of.magnitudeIsFree())
        block.qs += byS.imag();
    if (of.magnitudeIsFree() && by.magnitudeIsFree())
        block.qu += byU.imag();
}

} // namespace

void Peak::include(double quantity, int atBus) {
    // Comparisons with NaN are false, so without this a node gone to NaN would never become the
    // peak.
    const double magnitude =
        std::isnan(quantity) ? std::numeric_limits<double>::infinity() : std::abs(quantity);
    if (magnitude > value)
        *this = {magnitude, atBus};
}

Newton::Newton(Circuit& circuit, const LoadModel& loads, EliminationOrder order)
    : circuit_(circuit), loads_(loads), jacobian_(std::move(order)), directions_(circuit.size()),
      phasors_(circuit.size()), neighbourTerms_(circuit.size()), mismatches_(circuit.size()),
      corrections_(circuit.size()) {
    linkSlots_.reserve(circuit.links().size());
    // Slots are looked up once, in the order in which fillJacobian() walks the links; the two
    // loops have to stay alike.
    for (int i = 0; i < circuit.size(); ++i) {
        for (const Link& link : circuit.linksOf(i))
            linkSlots_.push_back(jacobian_.slot(i, link.neighbour));
    }
}

Mismatch Newton::balance() {
    // The phasors of every node come first, because balanceBus() reads those of the neighbours.
    for (int i = 0; i < circuit_.size(); ++i) {
        const Voltage& voltage = circuit_.buses[i].voltage;
        directions_[i] = voltage.direction();
        phasors_[i] = voltage.u * directions_[i];
    }
    Mismatch largest;
    for (int i = 0; i < circuit_.size(); ++i) {
        const Complex mismatch = balanceBus(i);
        mismatches_[i] = {mismatch.real(), mismatch.imag()};
        largest.p.include(mismatch.real(), i);
        largest.q.include(mismatch.imag(), i);
    }
    return largest;
}

Complex Newton::balanceBus(int i) {
    Bus& bus = circuit_.buses[i];
    if (bus.type == BusType::Excluded)
        return {};
    const double u = bus.voltage.u;
    neighbourTerms_[i] = directions_[i] * std::conj(circuit_.neighbourCurrent(i, phasors_));
    const Complex needed =
        loads_.demand(bus).power + u * (u * std::conj(bus.selfAdmittance) + neighbourTerms_[i]);
    // Comes before the subtraction, so that whatever supply() fills in leaves no mismatch.
    bus.supply(needed);
    return bus.generation - needed;
}

StepSize Newton::step() {
    std::ranges::copy(mismatches_, corrections_.begin());
    fillJacobian().solve(corrections_);
    return applyCorrections(1);
}

BlockMatrix& Newton::fillJacobian() {
    jacobian_.clear();
    auto linkSlot = linkSlots_.begin();
    for (int i = 0; i < circuit_.size(); ++i) {
        const Bus& bus = circuit_.buses[i];
        const Complex n = neighbourTerms_[i];
        addDerivatives(jacobian_[i], bus, bus, timesJ(n) * bus.voltage.chainFactor(),
                       2 * bus.voltage.u * std::conj(bus.selfAdmittance) + n + loads_.demand(bus).slope);
        for (const Link& link : circuit_.linksOf(i)) {
            const Bus& neighbour = circuit_.buses[link.neighbour];
            // The neighbour's U is left out: w is the derivative by it, and the s column gets it
            // back through chainFactor().
            const Complex w = phasors_[i] * std::conj(link.mutual * directions_[link.neighbour]);
            addDerivatives(jacobian_[*linkSlot++], bus, neighbour,
                           -timesJ(w) * neighbour.voltage.chainFactor(), w);
        }
    }
    return jacobian_;
}

StepSize Newton::applyCorrections(double share) {
    StepSize largest;
    for (int i = 0; i < circuit_.size(); ++i) {
        const auto [ds, du] = corrections_[i];
        circuit_.buses[i].voltage.s += share * ds;
        circuit_.buses[i].voltage.u += share * du;
        largest.s.include(ds, i);
        largest.u.include(du, i);
    }
    return largest;
}

// Shares count from the full step: after du = 8, stepBack(0.5) takes off 4 and a further
// stepBack(0.25) takes off 2.
void Newton::stepBack(double share) {
    applyCorrections(-share);
}

// Zero corrections make a later stepBack() change nothing.
void Newton::forgetLastStep() {
    std::ranges::fill(corrections_, Pair{});
}

} // namespace tiz::tizoc::flow
