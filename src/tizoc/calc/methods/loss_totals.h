#pragma once

#include "tizoc/core/rows/energy_losses.h"

#include <map>
#include <vector>

namespace tiz::tizoc {

/// Adds up the energy losses of successive stretches of time, row by row of the same key `nomer`.
/// The same errors recur in every stretch, so the uncertainties add like the values.
class LossTotals {
public:
    /// The caption and the print mark of a key come from the first row that has it.
    void add(const EnergyLosses& row);

    /// The totals in the order of their keys.
    std::vector<EnergyLosses> rows() const;

private:
    std::map<QString, EnergyLosses> byKey_;
};

} // namespace tiz::tizoc
