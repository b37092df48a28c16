/*
 * Finds which nodes are reached from a source over branches in service. The branches become lists
 * of neighbours, and a search spreads from the root and from every connected node that can supply.
 * Nodes are handled by their place in the vector, so the result matches the order of `nodes`.
 */
#include "main/calc/outages/connectivity.h"

#include "main/core/network.h"

namespace tiz::mainnet {
namespace {

using Neighbours = std::vector<std::vector<size_t>>;

// A branch with an end that is not among the nodes is skipped. Parallel branches enter a neighbour
// twice, which the search tolerates.
Neighbours neighboursInService(const std::vector<Node>& nodes, const std::vector<Branch>& branches) {
    const NodeIndex index(nodes);
    Neighbours neighbours(nodes.size());
    for (const Branch& branch : branches) {
        const auto start = index.placeOf(branch.nvn);
        const auto end = index.placeOf(branch.nvk);
        if (!branch.isInService() || !start || !end)
            continue;
        neighbours[*start].push_back(*end);
        neighbours[*end].push_back(*start);
    }
    return neighbours;
}

// The last balancing node wins. Without one it is the node with the widest reactive range, the
// first among equals, or place 0 if no range is positive. The list must not be empty.
size_t root(const std::vector<Node>& nodes) {
    for (size_t place = nodes.size(); place-- > 0;)
        if (nodes[place].tip_uz == NodeType::Balancing)
            return place;

    size_t widest = 0;
    double widestRange = 0;
    for (size_t place = 0; place < nodes.size(); ++place) {
        const double range = nodes[place].qmax - nodes[place].qmin;
        if (range > widestRange) {
            widest = place;
            widestRange = range;
        }
    }
    return widest;
}

bool canSupply(const Node& node) {
    return node.tip_uz == NodeType::Balancing || node.tip_uz == NodeType::Supported || node.p_gen != 0;
}

} // namespace

std::vector<bool> energisedNodes(const std::vector<Node>& nodes, const std::vector<Branch>& branches) {
    if (nodes.empty())
        return {};
    const Neighbours neighbours = neighboursInService(nodes, branches);

    std::vector<size_t> pending{root(nodes)};
    // A source without neighbours stays dead, unless it is the root, which is pending in any case.
    for (size_t place = 0; place < nodes.size(); ++place)
        if (canSupply(nodes[place]) && !neighbours[place].empty())
            pending.push_back(place);

    std::vector<bool> energised(nodes.size());
    while (!pending.empty()) {
        const size_t place = pending.back();
        pending.pop_back();
        // A node can be pending several times; this test also ends the search in closed loops.
        if (energised[place])
            continue;
        energised[place] = true;
        pending.insert(pending.end(), neighbours[place].begin(), neighbours[place].end());
    }
    return energised;
}

} // namespace tiz::mainnet
