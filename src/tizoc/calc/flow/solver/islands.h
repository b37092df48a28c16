#pragma once

#include "tizoc/calc/flow/left_out.h"

namespace tiz::tizoc::flow {

class FlowLog;
class Circuit;

/// When no node is given as balancing, the one with the widest reactive range becomes so.
void ensureBalancingNode(Circuit& circuit, FlowLog& log);

/// Gives each island without a balancing node its first supported or generating node as one, and excludes the
/// islands that have no such node. The log names each node of an excluded island with a load or a
/// generation, and the other excluded nodes when the user asked for the course of the calculation.
LeftOutNodes settleIslands(Circuit& circuit, FlowLog& log);

} // namespace tiz::tizoc::flow
