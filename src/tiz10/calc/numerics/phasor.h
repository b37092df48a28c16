#pragma once

#include "platform/base/numbers.h"
#include "platform/base/units.h"

#include <cmath>
#include <complex>

namespace tiz::tiz10 {

using Power = std::complex<double>;     ///< P + jQ
using Impedance = std::complex<double>; ///< R + jX, ohm

constexpr double rootOfThree = 1.73;
constexpr double nominalLowVoltage = 0.38;  ///< kV, line to line
constexpr double largestPlausibleDrop = 50; ///< %; a larger voltage loss is reported

inline bool isFinite(Power power) {
    return std::isfinite(power.real()) && std::isfinite(power.imag());
}

/// Losses of a branch: ΔS = |S|² / U² · Z.
inline Power branchLoss(Power flow, double voltage, Impedance impedance) {
    return std::norm(flow) / square(voltage) * impedance;
}

/// Voltage drop along a branch from its sending end: ΔU + jδU = (PR + QX)/U + j(PX − QR)/U.
inline std::complex<double> voltageDrop(Power flow, double voltage, Impedance impedance) {
    return impedance * std::conj(flow) / voltage;
}

/// Two conductors side by side; resistances and reactances are combined separately.
inline Impedance inParallel(Impedance first, Impedance second) {
    const auto combine = [](double a, double b) { return a + b == 0 ? 0 : a * b / (a + b); };
    return {combine(first.real(), second.real()), combine(first.imag(), second.imag())};
}

/// The constant voltage that gives the same load losses as a bus moving between two levels.
inline double equivalentVoltage(double atMaximumLoad, double atMinimumLoad) {
    return std::sqrt(0.7 * square(atMaximumLoad) + 0.3 * square(atMinimumLoad));
}

/// Squared form factor of a load graph, estimated from its fill factor.
constexpr double squaredFormFactor(double fillFactor) {
    return (1 + 2 * fillFactor) / (3 * fillFactor);
}

/// Correction of the load losses for a graph of active power, or else of current.
constexpr double graphKindFactor(bool ofActivePower) {
    return ofActivePower ? 0.99 : 1.02;
}

/// Apparent power per unit of active power at the given tan φ.
inline double apparentPerActive(double tangent) {
    return std::sqrt(1 + square(tangent));
}

/// `part / whole`, or 0 when there is no positive whole.
constexpr double shareOf(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

/// How a forward pass, and with it a series of sweeps, has ended.
enum class SweepOutcome { Converged, Unconverged, Collapsed };

constexpr int maxSweeps = 25;          ///< per balancing pass
constexpr int maxBalancingPasses = 20; ///< most feeders use them all, so results depend on it

} // namespace tiz::tiz10
