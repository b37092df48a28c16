/*
 * Joins the calculated nodes with the flows at their branch ends. flowsByNode yields the ordered
 * pairs, and buildFlowTable flattens them into rows of a single type for tmp.
 */
#include "tizoc/results/flow_table.h"

#include "tizoc/core/tables.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

BranchEndFlow headingRow(const Node& node) {
    return {.n_uzl = 0,
            .nvk = node.n_uzl,
            .namev = node.name_uz,
            .potok_p = node.p_load,
            .potok_q = node.q_load,
            .pot_p = node.p_gen,
            .pot_q = node.q_gen,
            .gen_q = node.angle,
            .tok = node.umod};
}

} // namespace

std::vector<NodeFlows> flowsByNode(const Tables& tables) {
    const Table<Node>& nodes = tables.tmpuzl;
    RowIds order = nodes.ids();
    std::ranges::stable_sort(order, {}, [&](RowId id) { return nodes[id].angle; });
    std::vector<NodeFlows> flows;
    // Each entry refers to its node in tmpuzl instead of copying it, so the result must be used
    // before that table changes.
    flows.reserve(order.size());
    for (RowId id : order)
        flows.push_back({nodes[id], tables.potoki.under({nodes[id].n_uzl})});
    return flows;
}

void buildFlowTable(Tables& tables) {
    std::vector<BranchEndFlow> rows;
    for (const auto& [node, ends] : flowsByNode(tables)) {
        // The heading must come directly before its branches, as only the order ties them
        // together.
        rows.push_back(headingRow(node));
        for (RowId end : ends)
            rows.push_back(tables.potoki[end]);
    }
    tables.tmp.replaceAll(rows);
}

} // namespace tiz::tizoc
