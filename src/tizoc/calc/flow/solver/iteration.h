#pragma once

#include "tizoc/calc/flow/flow_ending.h"

namespace tiz::tizoc {
class FlowProgress;
struct FlowSettings;
} // namespace tiz::tizoc

namespace tiz::tizoc::flow {

class FlowLog;
class Circuit;
class Newton;

struct IterationOutcome {
    FlowEnding ending;
    int steps = 0; ///< Newton steps made in all
};

/// Steps until the network is balanced within the reactive limits, cannot be balanced, or the user stops the
/// run. The network is left with the last voltages, generations and node types.
IterationOutcome iterate(Circuit& circuit, Newton& newton, const FlowSettings& settings, FlowLog& log,
                         FlowProgress& progress);

} // namespace tiz::tizoc::flow
