#pragma once

#include "tizoc/core/rows/energy_losses.h"

#include <functional>
#include <vector>

namespace tiz::tizoc {

/// A place in the interval within which a loss is known.
enum class Bound { Lower = -1, Mean = 0, Upper = 1 };

/// One kind of energy losses with its absolute uncertainty.
struct LossKind {
    QString heading;
    double EnergyLosses::*mean;
    std::function<double(const EnergyLosses&)> uncertainty;

    /// A lower bound may be negative.
    double at(Bound bound, const EnergyLosses& row) const;
};

/// The five kinds and their total, in the order of the columns of reports and sheets.
std::vector<LossKind> lossKinds();

} // namespace tiz::tizoc
