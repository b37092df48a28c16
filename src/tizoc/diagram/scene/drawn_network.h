#pragma once

#include "platform/diagram/viewport.h"
#include "platform/tables/table.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <optional>
#include <vector>

namespace tiz::tizoc {

/// The side of its midpoint on which the symbol of a three-winding transformer mostly lies.
enum class StarSide { Right, Left, Up, Down };

struct DrawnNode {
    RowId record;
    const Node& row;
    const Node& regime; ///< as the last power flow left the node; blank when it had no such node
    diagram::Cell cell;
    std::optional<StarSide> star = {}; ///< only for the midpoint of a three-winding transformer
};

struct DrawnBranch {
    RowId record;
    const Branch& row;
    diagram::Cell start;
    diagram::Cell end;
    double rating;        ///< `s_prov`, which the further windings of a star take from the first
    bool winding = false; ///< part of a three-winding transformer
};

/// The rows of a network with what the diagram must know of their neighbours. It refers to the tables.
struct DrawnNetwork {
    DrawnNetwork(const Table<Node>& uzl, const Table<Branch>& vtv, const Table<Node>& tmpuzl);

    std::vector<DrawnNode> nodes;
    std::vector<DrawnBranch> branches;
    diagram::Cell extent; ///< largest column and row
};

} // namespace tiz::tizoc
