#pragma once

#include <QString>

namespace tiz::tizoc {

/// How losses were calculated. The numbers are stored in `nom_ras` of the result tables.
enum class LossMethod {
    MaximumLosses = 1,
    AverageLoads = 2,
    CalculatedDays = 3,
    MaximumLossesBySchemes = 4,
    AverageLoadsBySchemes = 5,
    ReverseFlows = 6,
    Outages = 7,
    Telemetry = 8,
    TransitNetting = 9,

    VariantRuns = Telemetry,   ///< shares the number
    PlainRun = TransitNetting, ///< shares the number
};

/// The name of a method as it follows the word "методом"; blank for an unknown number.
QString nazv_met(LossMethod method);

/// Whether one power flow stands for the whole period.
constexpr bool hasOneRegime(LossMethod method) {
    return method <= LossMethod::AverageLoads || method >= LossMethod::TransitNetting;
}

/// How a power flow ended.
enum class FlowOutcome {
    Stopped = -1, ///< by the user
    Done = 0,
    DoneWithTypeChanges = 2, ///< solved after some nodes had changed their type
    Failed = 3,
};

/// Whether the power flow left results that can be used.
constexpr bool isSolved(FlowOutcome outcome) {
    return outcome == FlowOutcome::Done || outcome == FlowOutcome::DoneWithTypeChanges;
}

} // namespace tiz::tizoc
