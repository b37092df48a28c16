/*
 * Derives the flow, losses, shunt power, current and voltage drop of a branch at one end from the
 * solved node voltages. The flow through the series impedance comes first, since losses, current
 * and drop all follow from it. The figures are then cut to fixed limits, and half of the reactive
 * shunt power is added to the flow last.
 */
#include "tizoc/calc/flow/end_flow.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc::flow {
namespace {

constexpr double negligiblePower = 0.001;    ///< MW or Mvar
constexpr double amperesPerMvaAtKv = 577.35; ///< 1000 / sqrt(3)
constexpr double highestCurrent = 999999;    ///< A

struct Limits {
    double low;
    double high;
};
constexpr Limits powerLimits{-999999, 9999999};
constexpr Limits lossLimits{-9999, 99999};
// The low side is open, so an active shunt power is cut only from above.
constexpr Limits activeShuntLimits{-HUGE_VAL, 999};
constexpr Limits reactiveShuntLimits{-999999, 999999};
constexpr Limits dropLimits{0, 100};

// Treating tiny flows as zero keeps rounding remnants of the solution from showing up as losses or
// current.
double significant(double power) {
    return std::abs(power) < negligiblePower ? 0 : power;
}

void cutToLimits(EndFlow& flow) {
    // One cut figure is enough to set the flag, and later figures do not reset it: losses of
    // 120000 are stored as 99999 with overflows true.
    const auto cut = [&flow](double value, Limits limits) {
        const double kept = std::clamp(value, limits.low, limits.high);
        flow.overflows |= kept != value;
        return kept;
    };
    flow.power = {cut(flow.power.real(), powerLimits), cut(flow.power.imag(), powerLimits)};
    flow.losses = {cut(flow.losses.real(), lossLimits), cut(flow.losses.imag(), lossLimits)};
    flow.shunt = {cut(flow.shunt.real(), activeShuntLimits), cut(flow.shunt.imag(), reactiveShuntLimits)};
    flow.voltageDrop = cut(flow.voltageDrop, dropLimits);
    // The current is capped without raising the flag.
    flow.current = std::min(flow.current, highestCurrent);
}

} // namespace

bool cutToFlowLimits(Complex& power) {
    const Complex kept(std::clamp(power.real(), powerLimits.low, powerLimits.high),
                       std::clamp(power.imag(), powerLimits.low, powerLimits.high));
    const bool cut = kept != power;
    power = kept;
    return cut;
}

EndFlow flowAt(const Circuit& circuit, int bus, const Link& link, const std::vector<Complex>& phasors) {
    const Element& element = circuit.elements[link.element];
    const double u = circuit.buses[bus].voltage.u;
    // Power is voltage times the conjugate of the current, which is own admittance times this
    // voltage plus mutual admittance times the neighbour's.
    const Complex series =
        phasors[bus] * std::conj(link.own * phasors[bus] + link.mutual * phasors[link.neighbour]);
    const double p = significant(series.real());
    const double q = significant(series.imag());
    // A transformer's impedance and shunt belong to its start side. Seen from the other end the
    // impedance is multiplied by the squared ratio, so 4 ohm at a ratio of 0.5 counts as 1 ohm,
    // and the shunt is left out.
    const bool behindRatio = element.isTransformer() && !link.atStart;

    EndFlow flow;
    flow.power = {p, q};
    if (!behindRatio)
        flow.shunt = std::conj(element.shunt) * (u * u);
    // At zero voltage the losses and the current keep their zeros, which avoids a division by
    // zero.
    if (u > 0) {
        const Complex zOverU2 = element.impedance * ((behindRatio ? std::norm(element.ratio) : 1) / (u * u));
        flow.lossesFromP = p * p * zOverU2.real();
        flow.lossesFromQ = q * q * zOverU2.real();
        flow.losses = (p * p + q * q) * zOverU2;
        flow.current = std::sqrt(p * p + q * q) / u * amperesPerMvaAtKv;
    }
    // In percent of the higher nominal voltage: 50 MW and 20 Mvar over 2 + 10j ohm at 110 kV give
    // (100 + 200) * 100 / 12100, about 2.5.
    const double unom = circuit.higherVoltage(element);
    flow.voltageDrop =
        std::abs(p * element.impedance.real() + q * element.impedance.imag()) * 100 / (unom * unom);

    cutToLimits(flow);
    // Added after the cut, this half escapes the power limits, and it has no part in the losses,
    // current or drop computed above.
    flow.power += Complex(0, flow.shunt.imag() / 2);
    return flow;
}

} // namespace tiz::tizoc::flow
