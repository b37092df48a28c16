/*
 * Turns the solved four-wire load flow of a line into the stored columns of its sections. write
 * finds the node that a section feeds, scales its state from the load of the flow to the maximum
 * load, divides it among parallel circuits and limits it to the ranges of the columns. largestDrop
 * then works on the stored voltages alone, so it has to come after write.
 */
#include "tiz10/calc/low_voltage/phase_results.h"

#include "tiz10/calc/low_voltage/phase_columns.h"
#include "tiz10/calc/sections.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {
namespace {

constexpr double lowestLiveVoltage = 10; // V

// The ranges within which results are stored.
constexpr double largestValue = 999; // V, kW and kvar
// The neutral's flow may be stored as negative, whereas limited cuts a phase's negative flow to 0.
constexpr double lowestNeutralFlow = -99;
constexpr double largestCurrent = 9999;  // A
constexpr double largestEnergy = 999999; // kWh

double limited(double value, double lowest = 0) {
    return std::clamp(value, lowest, largestValue);
}

void clearResults(LineSection& section) {
    for (const PhaseColumns& c : phaseColumns) {
        for (const auto column :
             {c.load, c.activeFlow, c.reactiveFlow, c.current, c.voltage, c.powerLoss, c.energyLoss})
            section.*column = 0;
    }
    section.p_rab0 = section.q_rab0 = section.i_rab0 = section.u_rab0 = section.dp_0 = section.dw_0 =
        section.dpo = 0;
}

} // namespace

// The fill factor must not be 0, as the peak ratio is its inverse: 0.5 makes the maximum load
// twice that of the flow.
PhaseResults::PhaseResults(const Line04& line, const FourWireLine& model, const FourWireFlow& flow,
                           double lossHours)
    : line_(line), model_(model), flow_(flow), lossHours_(lossHours), peakRatio_(1 / line.k_zap),
      busVoltage_(equivalentVoltage(line.umx, line.umn)) {}

void PhaseResults::write(LineSection& section) const {
    const auto node = model_.tree.fedNode(endsOfSection(section));
    // The node is tested here before it is dereferenced below; a section that feeds no node has no
    // state to read.
    if (section.podkt || !node || flow_.outcome == SweepOutcome::Collapsed) {
        clearResults(section);
        return;
    }
    const FourWireNode& state = flow_.nodes[*node];
    const int parallel = model_.feeding(*node).parallel;
    for (std::size_t phase = 0; phase < phaseCount; ++phase)
        writePhase(section, phase, state.phases[phase], parallel);
    writeNeutral(section, state.neutral, parallel);
    // Uses the node's whole losses, not those of one parallel circuit, because the total it is
    // compared with covers the entire line.
    section.dpo = std::min(100.0, percent(state.phaseLosses() + state.neutral.loss, flow_.losses.real()));
}

double PhaseResults::largestDrop(const LineSection& section) {
    double drop = 0;
    for (const PhaseColumns& columns : phaseColumns) {
        // A dead phase is stored with voltage 0 and would otherwise count as a drop of the full
        // nominal voltage.
        if (section.*columns.voltage > lowestLiveVoltage)
            drop = std::max(drop, nominalPhaseVoltage - section.*columns.voltage);
    }
    return drop;
}

void PhaseResults::writePhase(LineSection& section, std::size_t phase, const PhaseState& state,
                              int parallel) const {
    const PhaseColumns& columns = phaseColumns[phase];
    // The drop is measured from the bus voltage of the flow and then applied to umx and umn. With
    // a fill factor of 0.5, a drop of 10 V becomes 20 V below umx and 5 V below umn.
    const double drop = busVoltage_ - state.voltage;
    const double voltage = state.isLive() ? limited(line_.umx - drop * peakRatio_) : 0;
    // For one circuit, in kW: 20000 W over two circuits at a ratio of 2 is 20 kW.
    const Power peakFlow = state.flow * (peakRatio_ / parallel / kilo);
    const Power flow(limited(peakFlow.real()), limited(peakFlow.imag()));

    section.*columns.voltage = voltage;
    section.*columns.voltageAtMinimum = state.isLive() ? limited(line_.umn - drop / peakRatio_) : 0;
    section.*columns.activeFlow = flow.real();
    section.*columns.reactiveFlow = flow.imag();
    // Comes from the limited flow and voltage, so it agrees with the stored columns: 22 kW at 220
    // V is 100 A. The threshold keeps a nearly dead phase from giving a huge current.
    section.*columns.current =
        voltage > lowestLiveVoltage ? std::min(largestCurrent, std::abs(flow) * kilo / voltage) : 0;
    section.*columns.powerLoss = peakLoss(state.loss / parallel);
    section.*columns.energyLoss = energyLoss(state.loss / parallel);
    section.*columns.load = state.load.real() * peakRatio_;
}

void PhaseResults::writeNeutral(LineSection& section, const NeutralState& state, int parallel) const {
    const Power peakFlow = state.flow * (peakRatio_ / parallel / kilo);
    section.u_rab0 = limited(std::abs(state.displacement) * peakRatio_);
    section.p_rab0 = limited(peakFlow.real(), lowestNeutralFlow);
    section.q_rab0 = limited(peakFlow.imag(), lowestNeutralFlow);
    section.i_rab0 = std::abs(state.current) * peakRatio_;
    section.dp_0 = peakLoss(state.loss / parallel);
    section.dw_0 = energyLoss(state.loss / parallel);
}

double PhaseResults::peakLoss(double loss) const {
    return std::min(largestValue, loss * peakRatio_ / kilo);
}

// Takes the loss of the flow itself, without the peak ratio, over the loss hours: 50 W in 720 h is
// 36 kWh.
double PhaseResults::energyLoss(double loss) const {
    return std::min(largestEnergy, loss * lossHours_ / kilo);
}

} // namespace tiz::tiz10
