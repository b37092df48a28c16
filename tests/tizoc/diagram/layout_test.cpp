/*
 * Tests the two ways of giving nodes their cells. The level layout computes cells for a whole
 * network, either as a plain function or through graf, which asks the user first and writes the
 * tables. The editor can also place one node at a time beside a neighbour, as a step that can be
 * undone.
 */
#include "tizoc/diagram/diagram_fixture.h"
#include "tizoc/diagram/layout.h"
#include "tizoc/diagram/level_layout.h"

namespace tiz::tizoc {
namespace {

// Has an impedance, unlike a bare line(1, 2), and the layout draws the two differently: 8 columns
// on, or one column on and one row down.
Branch wire(int start, int end) {
    return line(start, end, 1, 2);
}

// Numbers run from 1, and a balancing number of 0 leaves the network without such a node.
std::vector<Node> nodes(int count, int balancing = 0) {
    std::vector<Node> all;
    for (int number = 1; number <= count; ++number)
        all.push_back(number == balancing ? balancingNode(number) : loadNode(number));
    return all;
}

TEST(LevelLayout, PlacesLevelsFromTheBalancingNode) {
    // The cell at index i belongs to node i + 1. In the chain node 3 is the root, so it gets (2,
    // 2), node 2 gets (10, 2) and node 1 gets (18, 2). In the fan the rows are 6 apart, with the
    // last branch on top in row 2 and the root level with the middle one. A cell of (0, 0) means
    // not placed.
    const struct {
        const char* what;
        Network network;
        std::vector<Cell> cells;
    } cases[] = {
        {"a connection without impedance", {nodes(2), {line(1, 2)}}, {{2, 2}, {3, 3}}},
        {"a chain follows its root's row",
         {nodes(3, 3), {wire(1, 2), wire(2, 3)}},
         {{18, 2}, {10, 2}, {2, 2}}},
        {"a fan spreads, the later branch first",
         {nodes(4), {wire(1, 2), wire(1, 3), wire(1, 4)}},
         {{2, 8}, {9, 14}, {11, 8}, {10, 2}}},
        {"transformers hang below, the higher ratio first",
         {nodes(4), {transformer(1, 2, 0.5), transformer(1, 3, 0.1), wire(2, 4)}},
         {{2, 2}, {4, 3}, {3, 4}, {10, 2}}},
        {"a transformer in a spreading level leaves room for one more row",
         {nodes(10, 1),
          {wire(1, 2), wire(1, 3), transformer(1, 4, 0.5), wire(2, 5), wire(2, 6), wire(2, 7), wire(3, 8),
           wire(3, 9), wire(3, 10)}},
         {{2, 20}, {11, 20}, {10, 14}, {3, 21}, {17, 32}, {19, 26}, {18, 20}, {17, 14}, {19, 8}, {18, 2}}},
        {"adjacent parallel circuits count once",
         {nodes(2), {transformer(1, 2, 0.5), transformer(1, 2, 0.5)}},
         {{2, 2}, {3, 3}}},
        {"an island starts where the last one ended; a lone node and a missing end get nothing",
         {nodes(5), {wire(1, 2), wire(3, 4), wire(5, 99)}},
         {{2, 2}, {10, 2}, {10, 2}, {18, 2}, {0, 0}}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(layOutInLevels(one.network), one.cells) << one.what;
}

// Node 22 joins 21 branches. It is reached from the node where the layout starts, but the other 20
// beyond it are not, which leaves two placed.
TEST(LevelLayout, ReachesNothingThroughANodeOfMoreThanTwentyBranches) {
    Network network{nodes(22), {}};
    for (int number = 1; number <= 21; ++number)
        network.branches.push_back(wire(number, 22));
    const std::vector<Cell> cells = layOutInLevels(network);
    EXPECT_EQ(std::ranges::count_if(cells, &Cell::placed), 2);
}

using Layout = DiagramFixture;

TEST_F(Layout, AsksAndThenChangesOnlyTheDrawing) {
    openChain();
    tables.vtv.edit(1).line_pol = 1;
    tables.vtv.edit(1).diff_h2 = 30;
    const Node before = node(2);
    // Cancels the first run only; the next one finds no answer queued and goes ahead.
    user.answers = {Answer::Cancel};
    graf(context);
    EXPECT_EQ(node(2), before);

    graf(context);
    // Comparing whole nodes proves that apart from the cell and bus_s nothing in the row has
    // changed.
    Node expected = placed(before, {10, 2});
    expected.bus_s = 2;
    EXPECT_EQ(node(2), expected);
    EXPECT_EQ(tables.vtv[1].line_pol, 0);
    EXPECT_EQ(tables.vtv[1].diff_h2, 0);

    // With the nodes still there, the missing branches are reported. Once both tables are empty it
    // is the nodes, so they are checked first.
    tables.vtv.clear();
    graf(context);
    tables.uzl.clear();
    graf(context);
    EXPECT_EQ(user.statuses, QStringList({"Нет включенных ветвей!", "Нет узлов!"}));
}

TEST_F(Layout, PlacesOneNodeAtATimeBesideItsNeighbour) {
    open({nodes(4), {wire(1, 2), wire(3, 1), wire(2, 4)}});
    EXPECT_TRUE(state.kl_shm);
    editor.placeNextNode();
    editor.placeNextNode();
    EXPECT_EQ(cell(1), (Cell{5, 5}));
    EXPECT_EQ(cell(2), (Cell{7, 5}));
    EXPECT_FALSE(cell(3).placed());

    // Takes the cell where node 3 would go, so node 3 ends up one row lower, in (7, 7).
    diagram::putInCell(tables.uzl.edit(4), {7, 6});
    editor.placeNextNode();
    EXPECT_EQ(cell(3), (Cell{7, 7})) << "the second neighbour, moved past a taken cell";
    EXPECT_EQ(context.browsing.nom1, 3);
    editor.placeNextNode();
    EXPECT_EQ(user.statuses, QStringList{"Все узлы расставлены!"});
    // The call that found nothing to place left no step, so this undo takes back node 3.
    editor.undo();
    EXPECT_FALSE(cell(3).placed());
}

} // namespace
} // namespace tiz::tizoc
