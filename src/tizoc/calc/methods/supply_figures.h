#pragma once

#include "tizoc/core/rows/energy_losses.h"

namespace tiz::tizoc {

/// Active energy in thousand kWh with its reactive energy in thousand kvarh.
struct EnergyPair {
    double active = 0;
    double reactive = 0;
};

/// What the network's own consumers take, with the losses and the balance terms of the row.
inline EnergyPair supplyToOwnConsumers(const EnergyLosses& row) {
    return {row.sum_pl + row.pot_sum + row.sum_otp + row.sum_dp,
            row.sum_ql + row.potqsum + row.sum_otq + row.sum_dq};
}

inline EnergyPair supplyToOutsideConsumers(const EnergyLosses& row) {
    return {row.sum_pg, row.sum_qg};
}

/// All the energy that enters the network.
inline EnergyPair inflow(const EnergyLosses& row) {
    const EnergyPair own = supplyToOwnConsumers(row);
    return {own.active + row.sum_pg, own.reactive + row.sum_qg};
}

} // namespace tiz::tizoc
