#pragma once

#include "tiz10/calc/feeder/feeder_case.h"
#include "tiz10/calc/numerics/radial_sweep.h"

#include <functional>

namespace tiz::tiz10 {

/// Power losses of a branch with its transformer, kW and kvar.
struct BranchLosses {
    Power total;
    Power constant; ///< the part that does not depend on the load
};

/// The losses at node `node` of the flow, with the load losses multiplied by `loadScale`.
BranchLosses lossesAt(const FeederModel& model, const FeederFlow& flow, std::size_t node,
                      double loadScale = 1);

/// Energies of a branch over the period, kWh and kvarh.
struct BranchEnergies {
    Power losses;
    Power constantLosses; ///< the part that does not depend on the load
    Power flow;
};

/// A branch at the maximum load, as a method derives it from its load flow.
struct BranchAtPeak {
    double voltage = 0, sendingVoltage = 0; ///< kV
    double currentVoltage = 0;              ///< the one at which the current is taken, kV
    Power flow;                             ///< kW and kvar
};

/// How a method reads its load flow as the regime of maximum load.
struct PeakRules {
    double loadScale = 1;     ///< maximum load over that of the flow
    double dropReference = 0; ///< voltage from which the drop of a line is measured, kV
    double densityLimit = 0;  ///< A/mm²
    QString densityWarning;
    double loadingLimit = 0; ///< of a transformer, per unit
    QString loadingWarning;
    std::function<BranchAtPeak(std::size_t node, Ends alongFlow)> branchAt;
};

/// Notes the flows, voltages, currents and power losses of the maximum load in the sections, and the largest
/// voltage drop and the current-density figures in the feeder. Logs overloaded sections.
void notePeakResults(FeederCase& feederCase, const FeederModel& model, const FeederFlow& flow,
                     const PeakRules& rules);

/// Notes the voltages of the minimum load, given for each node in kV.
void noteMinimumVoltages(FeederCase& feederCase, const FeederModel& model,
                         const std::function<double(std::size_t node)>& voltageAt);

void noteEnergies(FeederCase& feederCase, const FeederModel& model,
                  const std::function<BranchEnergies(std::size_t node)>& energiesAt);

/// For a feeder whose voltage has collapsed or that is left out: it must not list an earlier period's
/// results.
void clearSectionResults(FeederCase& feederCase);

} // namespace tiz::tiz10
