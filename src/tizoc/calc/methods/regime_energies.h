#pragma once

#include "tizoc/calc/methods/regime_weights.h"
#include "tizoc/core/rows/energy_losses.h"
#include "tizoc/core/rows/flow_results.h"

#include <functional>
#include <vector>

namespace tiz::tizoc {

/// Uncertainty of the mean corona power of a district in a voltage class 0..7, MW.
using CoronaUncertainty = std::function<double(int district, int voltageClass)>;

/// Turns the power losses of one regime into its energy losses: a row for each district and voltage class,
/// a subtotal after each district that has losses, and last the inflow from the balancing nodes.
///
/// The extra losses are energies of the whole period, so the regime takes its share of `periodHours` of them.
std::vector<EnergyLosses> poteri(const std::vector<PowerLosses>& powers, const RegimeWeights& weights,
                                 double periodHours, const CoronaUncertainty& coronaUncertainty);

/// Whether this is the row of the inflow from the balancing nodes, which has supply figures and no losses.
bool isInflowRow(const EnergyLosses& row);

/// The insulation losses are taken to be known within this share of their value.
inline constexpr double insulationUncertainty = 0.1;

} // namespace tiz::tizoc
