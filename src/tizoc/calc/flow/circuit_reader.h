#pragma once

#include "tizoc/calc/flow/solver/circuit.h"

#include <vector>

namespace tiz::tizoc {
struct Branch;
struct FlowSettings;
struct Node;
} // namespace tiz::tizoc

namespace tiz::tizoc::flow {

/// Builds the model, not yet connected, of the nodes and the switched-in branches. Nothing is checked.
/// A node row without a class voltage `u_bal` is given its nominal voltage.
Circuit readCircuit(std::vector<Node>& nodes, const std::vector<Branch>& branches,
                    const FlowSettings& settings);

} // namespace tiz::tizoc::flow
