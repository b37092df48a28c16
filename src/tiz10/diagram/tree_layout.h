#pragma once

#include "platform/diagram/viewport.h"

#include <map>
#include <vector>

namespace tiz::tiz10 {

/// A line section as the automatic layout sees it.
struct LayoutBranch {
    int nyzln = 0;      ///< start node
    int nyzlk = 0;      ///< end node
    bool posih = false; ///< the nodes that this section brings in go above the trunk
};

struct TreeLayout {
    std::map<int, diagram::Cell> cells = {}; ///< by node number; column 0 for a node cut off from the supply
    int bottom = 0;                          ///< a row number from which further free rows are counted
};

/// Gives every node of a radial scheme a cell.
///
/// A node's column is its distance from the supply node. The tree is cut into chains: the trunk runs from
/// the supply to the furthest node, and every other chain from a fork to the furthest node behind it. Each
/// chain takes one row, the chains that fork off later nearer to their parent, and then moves towards the
/// trunk as far as other chains let it. A single node that hangs alone stands right under its fork.
///
/// The order of the branches settles all ties. A branch that closes a ring has no effect.
TreeLayout layOutTree(const std::vector<LayoutBranch>& branches);

} // namespace tiz::tiz10
