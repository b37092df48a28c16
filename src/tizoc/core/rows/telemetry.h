#pragma once

#include "platform/tables/columns.h"

#include <QString>

#include <array>

namespace tiz::tizoc {

inline constexpr int telemetryPointCount = 20;
inline constexpr int boundaryNodeCount = 6;

/// The measurements of one instant: a row of `nabor_ti`. Power that enters the network is positive.
struct TelemetrySet {
    QString date;                                ///< date as the user gave it; no calculation reads it
    QString time;                                ///< time of day such as "09:30"
    double p_fakt = 0;                           ///< total consumption of the network, MW
    double u_fakt = 0;                           ///< voltage of the balancing node, kV
    std::array<double, telemetryPointCount> p{}; ///< `p1`..`p20`: active power of a point, MW
    std::array<double, telemetryPointCount> q{}; ///< `q1`..`q20`: its reactive power, Mvar

    void declare(Columns& list) const;
};

/// The mean of the telemetry sets that share their flow directions: a row of `peretok`.
struct TelemetryRegime {
    double potr_sum = 0;                           ///< mean consumption, % of the mean over all sets
    std::array<double, boundaryNodeCount> pload{}; ///< `pload1`..: at a boundary node, MW
    std::array<double, boundaryNodeCount> qload{}; ///< `qload1`..: at a boundary node, Mvar
    double t_per = 0;                              ///< duration, hours
    double k_for = 0;                              ///< squared form factor of the consumption

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
