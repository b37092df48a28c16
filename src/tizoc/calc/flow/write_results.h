#pragma once

namespace tiz::tizoc {
struct FlowResult;
struct FlowSettings;
} // namespace tiz::tizoc

namespace tiz::tizoc::flow {

class FlowLog;
class Circuit;

/// The last stage of a run. From the network's voltages it fills the flow table and the power-loss table of
/// `result`, writes the results into its node and branch rows, and closes the log.
void writeResults(Circuit& circuit, const FlowSettings& settings, FlowLog& log, FlowResult& result);

} // namespace tiz::tizoc::flow
