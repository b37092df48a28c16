/*
 * Simulates Gaussian elimination on the graph of the network to choose the order of the nodes and
 * record the pattern of the factors. Each round takes the best node, notes its remaining
 * neighbours and eliminates it, which joins those neighbours and changes ranks nearby. Vertices
 * whose rank may have changed are collected and ranked anew before the next choice. Old queue
 * entries are not searched for: they show by a rank that no longer matches their vertex.
 */
#include "tizoc/calc/flow/solver/ordering.h"

#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/solver/circuit.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>

namespace tiz::tizoc::flow {
namespace {

constexpr int maxNeighbours = 39;
constexpr int positionsPerProgressStep = 40;

/// The graph of the nodes not yet ordered. Every vertex keeps count of the triangles through it, so that
/// eliminating a node changes scores only around that node.
class EliminationGraph {
public:
    explicit EliminationGraph(const Circuit& circuit) : vertices_(circuit.size()) {
        for (int i = 0; i < circuit.size(); ++i) {
            vertices_[i].rowWidth = static_cast<int>(circuit.linksOf(i).size());
            for (const Link& link : circuit.linksOf(i)) {
                // A link is seen from both of its ends, so one of them is enough.
                if (link.neighbour < i)
                    join(i, link.neighbour);
            }
            markChanged(i);
        }
    }

    /// The node with the best rank among those that remain.
    int best() {
        requeueChanged();
        // Each remaining node has an entry with its present rank, so the loop finds one. With no
        // node left, best() must not be called.
        while (queue_.top() != vertices_[nodeOf(queue_.top())].rank)
            queue_.pop();
        return nodeOf(queue_.top());
    }

    std::span<const int> neighboursOf(int node) const {
        const auto& neighbours = vertices_[node].neighbours;
        return {neighbours.begin(), neighbours.end()};
    }

    /// Joins the node's neighbours to one another and removes it. False when a neighbour grows too wide.
    bool eliminate(int node) {
        // The view stays valid during the joins, which extend the lists of the neighbours but not
        // that of the node.
        const std::span<const int> around = neighboursOf(node);
        for (size_t a = 0; a < around.size(); ++a) {
            for (size_t b = 0; b < a; ++b)
                join(around[a], around[b]);
        }
        // No queue entry carries this rank, so those of the node go out of date.
        vertices_[node].rank = eliminated;
        for (const int neighbour : around) {
            Vertex& vertex = vertices_[neighbour];
            vertex.neighbours.removeOne(node);
            // By now the neighbours are all joined, so each shared a triangle through the node
            // with every other: of 4 neighbours, each loses 3.
            vertex.triangles -= static_cast<int>(around.size()) - 1;
            vertex.rowWidth = std::max(vertex.rowWidth, vertex.degree());
            markChanged(neighbour);
        }
        // Degrees are checked after the removal, so 40 neighbours during the joins are still
        // allowed.
        return std::ranges::all_of(around, [&](int i) { return vertices_[i].degree() <= maxNeighbours; });
    }

private:
    /// Score, row width and reversed node index in one number: the smallest rank is the best.
    using Rank = std::int64_t;
    static constexpr Rank unranked = INT64_MAX;
    static constexpr Rank eliminated = INT64_MIN;
    static constexpr Rank indexMask = 0xFFFFFFFF;

    struct Vertex {
        QVarLengthArray<int, 10> neighbours;
        int triangles = 0;
        int rowWidth = 0;
        Rank rank = unranked; ///< entries of the queue with another rank are out of date
        bool changed = false;

        int degree() const { return static_cast<int>(neighbours.size()); }
        bool touches(int node) const { return std::ranges::find(neighbours, node) != neighbours.end(); }
    };

    static int nodeOf(Rank rank) { return static_cast<int>(indexMask - (rank & indexMask)); }

    Rank rankOf(int node) const {
        const Vertex& vertex = vertices_[node];
        const Rank score = vertex.degree() * (vertex.degree() - 2) - 2 * vertex.triangles;
        // The score lies above 16 bits of width and 32 of index, so it decides first. Three
        // neighbours with one pair joined score 3 * 1 - 2 = 1; d neighbours fully joined score -d,
        // the lowest for that degree. A width of 65536 or more would spill into the score.
        return (score << 48) + (Rank(vertex.rowWidth) << 32) + (indexMask - node);
    }

    void join(int a, int b) {
        // Parallel links and pairs joined earlier must not count twice.
        if (vertices_[a].touches(b))
            return;
        for (const int common : vertices_[a].neighbours) {
            if (!vertices_[b].touches(common))
                continue;
            for (const int corner : {a, b, common})
                ++vertices_[corner].triangles;
            // The callers mark both ends, but a common neighbour may be a node they do not visit.
            markChanged(common);
        }
        vertices_[a].neighbours.append(b);
        vertices_[b].neighbours.append(a);
    }

    void markChanged(int node) {
        if (!std::exchange(vertices_[node].changed, true))
            changed_.push_back(node);
    }

    void requeueChanged() {
        for (const int node : changed_) {
            Vertex& vertex = vertices_[node];
            vertex.changed = false;
            // The eliminated node gets marked too, as a common neighbour in the joins, and must
            // not come back.
            if (vertex.rank != eliminated && vertex.rank != rankOf(node))
                queue_.push(vertex.rank = rankOf(node));
        }
        changed_.clear();
    }

    std::vector<Vertex> vertices_;
    std::vector<int> changed_;
    std::priority_queue<Rank, std::vector<Rank>, std::greater<>> queue_;
};

} // namespace

std::optional<EliminationOrder> orderForElimination(const Circuit& circuit, FlowProgress& progress) {
    EliminationGraph graph(circuit);
    EliminationOrder order;
    order.firstEntry.push_back(0);
    for (int position = 0; position < circuit.size(); ++position) {
        if (position % positionsPerProgressStep == 0)
            progress.reach(polzun::ordering(position + 1, circuit.size()));
        const int node = graph.best();
        const std::span<const int> neighbours = graph.neighboursOf(node);
        order.nodes.push_back(node);
        order.neighbours.insert(order.neighbours.end(), neighbours.begin(), neighbours.end());
        order.firstEntry.push_back(static_cast<int>(order.neighbours.size()));
        if (!graph.eliminate(node))
            return std::nullopt;
    }
    progress.reach(polzun::ordered);
    return order;
}

} // namespace tiz::tizoc::flow
