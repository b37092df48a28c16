#pragma once

#include "tiz10/calc/numerics/phase_flow.h"
#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/schemes.h"

namespace tiz::tiz10 {

/// Turns the load flow of a 0.4 kV line at average load into the results of its sections.
class PhaseResults {
public:
    /// `lossHours` turn the losses of the flow into those of the period.
    PhaseResults(const Line04& line, const FourWireLine& model, const FourWireFlow& flow, double lossHours);

    /// A section that carries nothing gets zeros.
    void write(LineSection& section) const;

    /// The largest fall of a live phase below the nominal voltage in a written section, V.
    static double largestDrop(const LineSection& section);

private:
    void writePhase(LineSection& section, std::size_t phase, const PhaseState& state, int parallel) const;
    void writeNeutral(LineSection& section, const NeutralState& state, int parallel) const;
    double peakLoss(double loss) const;
    double energyLoss(double loss) const;

    const Line04& line_;
    const FourWireLine& model_;
    const FourWireFlow& flow_;
    double lossHours_;
    double peakRatio_;
    double busVoltage_;
};

} // namespace tiz::tiz10
