#pragma once

#include "platform/diagram/viewport.h"
#include "tizoc/core/network.h"

#include <vector>

namespace tiz::tizoc {

/// The cell of each node, in the order of the nodes, when the network is laid out from left to right in
/// breadth-first levels that start at the balancing node. Lines lead to the next level's column, and
/// transformers hang below their node. A node that is never reached gets no cell; two may get the same.
std::vector<diagram::Cell> layOutInLevels(const Network& network);

/// The place in the list of the node that the layout starts from: the last balancing node, or else the first.
std::size_t layoutRoot(const std::vector<Node>& nodes);

} // namespace tiz::tizoc
