#pragma once

#include "tizoc/calc/methods/method_outcome.h"

#include <functional>

namespace tiz::tizoc {

struct Context;

/// How far the hourly method has come. The losses are those of the marked districts, kWh.
struct HourlyProgress {
    int set = 0;                ///< number of the set being calculated, from 1
    double loadLosses = 0;      ///< of the last set that was solved
    double noLoadLosses = 0;    ///< of the same set
    double totalLoadLosses = 0; ///< of all sets so far
};

/// Method 8: a power flow for each telemetry set. The points take their measured powers, the balancing node
/// its measured voltage, and all loads follow the measured total consumption.
///
/// A set that fails or is stopped ends the run, and the sets before it are totalled.
MethodOutcome runHourlyTelemetry(Context& context, const std::function<void(const HourlyProgress&)>& show);

} // namespace tiz::tizoc
