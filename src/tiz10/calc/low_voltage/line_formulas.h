#pragma once

#include "tiz10/core/rows/objects.h"

/// The two ways to estimate a 0.4 kV line without its scheme. Both work on the line's energy `w_ras`.
namespace tiz::tiz10 {

struct LineLosses {
    double energy = 0;           ///< thousand kWh
    double threePhaseEnergy = 0; ///< of it, in the three-phase part of the line
    double density = 0;          ///< average current density in the main line, A/mm²
    double voltageLoss = 0;      ///< at maximum load, %
};

/// From the lengths, the cross-section and the kind of load. `days` are those in which the line was switched
/// on, `temperature` is that of the air, °C.
LineLosses generalisedLosses(const Line04& line, double days, double temperature);

/// From the measured voltage drop and phase currents.
LineLosses voltageDropLosses(const Line04& line);

} // namespace tiz::tiz10
