/*
 * Joins the node, branch and result tables into lists that are ready to draw. The constructor
 * gathers the nodes and their extent, then the branches with the cells of both ends, and finally
 * lets `markStars` find the three-winding transformers and write them back into both lists. That
 * order matters, since branches may borrow the first node's cell and the marking needs both lists
 * complete. The entries refer to table rows, so the tables must outlive the network and keep their
 * rows in place.
 */
#include "tizoc/diagram/scene/drawn_network.h"

#include "platform/diagram/placement.h"

#include <algorithm>
#include <unordered_map>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr std::size_t windingCount = 3;

/// The midpoint of a three-winding transformer.
struct Star {
    double rating = 0;
    std::vector<Cell> ends; ///< of its first three branches
};

/// The symbol turns towards the side on which all windings end.
StarSide sideOf(Cell midpoint, const std::vector<Cell>& ends) {
    // Ends level with the midpoint count for either side, so the order of the tests decides: with
    // all ends in its row the answer is `Down`. Ends on mixed sides give `Right`.
    if (std::ranges::all_of(ends, [&](Cell end) { return end.row >= midpoint.row; }))
        return StarSide::Down;
    if (std::ranges::all_of(ends, [&](Cell end) { return end.row <= midpoint.row; }))
        return StarSide::Up;
    if (std::ranges::all_of(ends, [&](Cell end) { return end.column <= midpoint.column; }))
        return StarSide::Left;
    return StarSide::Right;
}

void markStars(DrawnNetwork& network) {
    std::unordered_map<int, Star> stars;
    for (const DrawnBranch& branch : network.branches)
        if (branch.row.isHigherWinding())
            stars[branch.row.nvk].rating = branch.row.s_prov;

    // This needs a pass of its own, because a winding may come before the branch that reveals its
    // midpoint.
    for (DrawnBranch& branch : network.branches) {
        for (const auto& [node, otherEnd] :
             {std::pair(branch.row.nvn, branch.end), std::pair(branch.row.nvk, branch.start)}) {
            const auto star = stars.find(node);
            if (star == stars.end())
                continue;
            branch.winding = true;
            // Only a branch that starts at the midpoint and has no rating of its own inherits one.
            if (node == branch.row.nvn && branch.rating == 0)
                branch.rating = star->second.rating;
            if (star->second.ends.size() < windingCount)
                star->second.ends.push_back(otherEnd);
        }
    }
    // `extract` removes the entry, so a second node with the same number would get no symbol.
    for (DrawnNode& node : network.nodes)
        if (const auto star = stars.extract(node.row.n_uzl))
            node.star = sideOf(node.cell, star.mapped().ends);
}

} // namespace

DrawnNetwork::DrawnNetwork(const Table<Node>& uzl, const Table<Branch>& vtv, const Table<Node>& tmpuzl) {
    // Static because the nodes keep references to it after the constructor returns.
    static const Node notCalculated;
    for (const RowId id : uzl.ids()) {
        const RowId result = tmpuzl.find({uzl[id].n_uzl});
        nodes.push_back({id, uzl[id], result == noRow ? notCalculated : tmpuzl[result], cellOf(uzl[id])});
        extent = furthest(extent, nodes.back().cell);
    }
    if (nodes.empty())
        return;
    // An end whose number is not in the table is placed at the first node, hence the return above
    // when there is none.
    const auto cellOfEnd = [&](int number) {
        const RowId id = uzl.find({number});
        return id == noRow ? nodes.front().cell : cellOf(uzl[id]);
    };
    for (const RowId id : vtv.ids())
        if (const Branch& row = vtv[id]; row.nvn > 0 && row.nvk > 0)
            branches.push_back({id, row, cellOfEnd(row.nvn), cellOfEnd(row.nvk), row.s_prov});
    markStars(*this);
}

} // namespace tiz::tizoc
