#pragma once

#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <vector>

namespace tiz::tizoc {

/// Tells for each node whether branches in service connect it to a source of supply.
///
/// One source is the root: the last balancing node, else the node with the widest reactive range, else the
/// first node. The others are the balancing, voltage-supported and generating nodes that have a branch in
/// service.
std::vector<bool> energisedNodes(const std::vector<Node>& nodes, const std::vector<Branch>& branches);

} // namespace tiz::tizoc
