/*
 * Marks the nodes that supply can reach, by a depth-first search over the branches in service.
 * `neighboursInService` turns node numbers into places, the indices of `nodes`, and the search and
 * its result use these places throughout. The root and the supplying nodes all start the same
 * search, so separate islands can each be energised.
 */
#include "tizoc/calc/outages/connectivity.h"

#include "tizoc/core/network.h"

namespace tiz::tizoc {
namespace {

/// The branches in service around each node. A branch whose other end names no node leads nowhere, but
/// still keeps its own end from being isolated.
struct Neighbours {
    std::vector<std::vector<size_t>> of;
    std::vector<bool> hasBranch;
};

Neighbours neighboursInService(const std::vector<Node>& nodes, const std::vector<Branch>& branches) {
    const NodeIndex index(nodes);
    Neighbours neighbours{std::vector<std::vector<size_t>>(nodes.size()), std::vector<bool>(nodes.size())};
    for (const Branch& branch : branches) {
        if (!branch.isInService())
            continue;
        const auto start = index.placeOf(branch.nvn);
        const auto end = index.placeOf(branch.nvk);
        for (const auto& place : {start, end}) {
            if (place)
                neighbours.hasBranch[*place] = true;
        }
        if (!start || !end)
            continue;
        neighbours.of[*start].push_back(*end);
        neighbours.of[*end].push_back(*start);
    }
    return neighbours;
}

size_t root(const std::vector<Node>& nodes) {
    for (size_t place = nodes.size(); place-- > 0;)
        if (nodes[place].tip_uz == NodeType::Balancing)
            return place;

    size_t widest = 0;
    double widestRange = 0;
    for (size_t place = 0; place < nodes.size(); ++place) {
        const double range = nodes[place].qmax - nodes[place].qmin;
        // Strictly greater, so the first of equal ranges wins, and place 0 stays when no range is
        // above zero. Ranges 0, 40, 40 give place 1.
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
    // `root` answers 0 even for an empty list, and the search would then index empty vectors.
    if (nodes.empty())
        return {};
    const Neighbours neighbours = neighboursInService(nodes, branches);

    // The root goes in without the `hasBranch` test, so it is energised even when no branch in
    // service touches it.
    std::vector<size_t> pending{root(nodes)};
    for (size_t place = 0; place < nodes.size(); ++place)
        if (canSupply(nodes[place]) && neighbours.hasBranch[place])
            pending.push_back(place);

    std::vector<bool> energised(nodes.size());
    while (!pending.empty()) {
        const size_t place = pending.back();
        pending.pop_back();
        // A node can be pending several times, as a start and from several neighbours. Skipping
        // the repeats also ends the search on loops.
        if (energised[place])
            continue;
        energised[place] = true;
        pending.insert(pending.end(), neighbours.of[place].begin(), neighbours.of[place].end());
    }
    return energised;
}

} // namespace tiz::tizoc
