#pragma once

#include "platform/tables/row_id.h"
#include "tizoc/core/rows/flow_results.h"
#include "tizoc/core/rows/node.h"

#include <vector>

namespace tiz::tizoc {

struct Tables;

/// A node of the last power flow with the ends of its branches in `potoki`, in stored order.
struct NodeFlows {
    const Node& node;
    RowIds ends;
};

/// The nodes of `tmpuzl` by ascending angle, nodes of equal angle in stored order.
std::vector<NodeFlows> flowsByNode(const Tables& tables);

/// Builds `tmp` anew, for readers outside the program: for each node of `flowsByNode` a heading row, then
/// copies of its rows of `potoki`. A heading row has `n_uzl` 0 and carries the node in the flow columns:
/// `nvk` its number, `namev` its name, `potok_p` and `potok_q` its load, `pot_p` and `pot_q` its generation,
/// `gen_q` its angle and `tok` its voltage.
void buildFlowTable(Tables& tables);

} // namespace tiz::tizoc
