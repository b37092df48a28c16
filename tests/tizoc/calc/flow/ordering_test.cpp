/*
 * Checks the elimination order of the solver against a slow reference that recounts the graph at
 * each position. Random networks are read into a Circuit, connected and ordered both ways, and the
 * two lists must be identical, ties included. A hypercube then shows that a network gaining too
 * many links is refused.
 */
#include "flow_case.h"
#include "tizoc/calc/flow/circuit_reader.h"
#include "tizoc/calc/flow/solver/ordering.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace tiz::tizoc::flow {
namespace {

using Graph = std::map<int, std::set<int>>;

// Twice the links that eliminating the node would add, less its degree. Each existing link between
// neighbours is counted from both ends: three neighbours with one link among them give 3 x 1 - 2 =
// 1, which is 2 x 2 new links - 3.
int scoreOf(const Graph& graph, const std::set<int>& around) {
    int joinedPairs = 0;
    for (const int a : around)
        joinedPairs +=
            static_cast<int>(std::ranges::count_if(around, [&](int b) { return graph.at(a).contains(b); }));
    const int d = static_cast<int>(around.size());
    return d * (d - 2) - joinedPairs;
}

/// The order that counting everything afresh at each position gives.
std::vector<int> orderByCounting(const Circuit& circuit) {
    Graph graph;
    std::map<int, size_t> width;
    for (int i = 0; i < circuit.size(); ++i) {
        width[i] = circuit.linksOf(i).size();
        std::set<int>& around = graph[i];
        for (const Link& link : circuit.linksOf(i))
            around.insert(link.neighbour);
    }
    const auto rank = [&](const auto& v) {
        // Ties go to the smaller width, then to the higher node number.
        return std::tuple(scoreOf(graph, v.second), width[v.first], -v.first);
    };
    std::vector<int> order;
    while (!graph.empty()) {
        // The pair is copied, because the erase below would destroy the set that the loop still
        // reads.
        const auto [node, around] = *std::ranges::min_element(graph, {}, rank);
        order.push_back(node);
        graph.erase(node);
        for (const int a : around) {
            graph[a].insert(around.begin(), around.end());
            graph[a].erase(a);
            graph[a].erase(node);
            // Width never shrinks, even when a neighbour loses links.
            width[a] = std::max(width[a], graph[a].size());
        }
    }
    return order;
}

TEST(Ordering, MakesTheChoicesOfAnExactCount) {
    constexpr int size = 60;
    std::mt19937 random(1);
    for (const int branchCount : {40, 70, 100, 140}) {
        FlowCase c;
        for (int i = 0; i < size; ++i)
            c.addNode(110);
        for (int i = 0; i < branchCount; ++i) {
            const int start = random() % size;
            // The offset runs from 1 to 59, so no branch ends where it starts, though parallel
            // ones may occur.
            c.addBranch(start + 1, (start + 1 + random() % (size - 1)) % size + 1, 1, 1);
        }
        Circuit circuit = readCircuit(c.nodes, c.branches, c.settings);
        circuit.connect();
        FlowProgress unseen;
        EXPECT_EQ(orderForElimination(circuit, unseen).value().nodes, orderByCounting(circuit))
            << branchCount;
    }
}

TEST(Ordering, RefusesANetworkThatFillsIn) {
    const FlowResult result = hypercube().solve();
    EXPECT_EQ(result.ending, FlowEnding::TooManyLinks);
    EXPECT_EQ(result.log.last(), "Превышено число разрешенных связей");
}

} // namespace
} // namespace tiz::tizoc::flow
