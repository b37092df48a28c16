#pragma once

#include "tiz10/calc/numerics/radial_sweep.h"

#include <vector>

namespace tiz::tiz10 {

/// Whether the energy at the head of a feeder is known.
enum class SupplyKind {
    Metered, ///< the loads are fitted to it
    Unknown, ///< only the loads with a given energy count, and they stand as given
    Negative ///< nothing is left for the loads
};

constexpr SupplyKind supplyKindOf(double supply) {
    if (supply == 0)
        return SupplyKind::Unknown;
    return supply > 0 ? SupplyKind::Metered : SupplyKind::Negative;
}

/// The regime to which a feeder's loads are fitted.
struct BalancingTask {
    SupplyKind supplyKind = SupplyKind::Metered;
    double supply = 0;         ///< MW at the head of the feeder
    double tangent = 0;        ///< tan φ of the supply
    double busVoltage = 0;     ///< kV
    double lossEstimate = 0;   ///< MW, stands in for the losses in the first pass
    double reactiveFactor = 0; ///< first guess of the factor on all reactive loads
    SweepLimits limits;
};

/// Scales the loads until, with the losses they cause, they take up the supply.
///
/// A load of base B, tangent tg and class c becomes P = B · k(c), Q = P · tg · kq. Each pass
/// shares the active imbalance among the classes by their weights 1 : 10 : 50, so that the best
/// known loads move least, corrects kq by the reactive imbalance, and sweeps. Voltages carry over
/// from pass to pass. The passes end when both imbalances are within 0.1 kW or kvar, or after 20.
///
/// `bases` holds the base of every load of the model, MW. The outcome is either converged or
/// collapsed; a collapsed flow has no losses, but keeps the loads of its last pass.
FeederFlow balanceToSupply(const FeederModel& model, const std::vector<double>& bases,
                           const BalancingTask& task);

} // namespace tiz::tiz10
