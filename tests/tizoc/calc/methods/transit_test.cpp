/*
 * These tests check how energy that merely passes through a group of boundary nodes is netted.
 * netTransit weighs infeed against outflow, leaves the difference with the larger side in
 * proportion and sets the smaller side to zero, for active and reactive energy apart.
 * runTransitNetting applies this to the working copy, and addToTransitGroup fills the groups that
 * it reads.
 */
#include "tizoc/calc/transit/transit_method.h"
#include "tizoc/core/registers.h"
#include "tizoc/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

TEST(Transit, LeavesTheBalanceWithTheLargerSide) {
    struct Case {
        std::vector<double> energies; ///< of nodes 1, 2, 3
        std::vector<int> group;
        std::vector<double> netted;
    };
    // In the first case the 0 is an empty cell and node 9 does not exist, so both are passed over.
    // In the second 30 + 70 meets 50, so half remains: 15 and 35. In the third the outflow of 80
    // keeps 60 / 80 of itself. Nodes outside the group keep their 7.
    for (const Case& c : std::vector<Case>{{{100, -60, 7}, {1, 0, 2, 9}, {40, 0, 7}},
                                           {{30, 70, -50}, {1, 2, 3}, {15, 35, 0}},
                                           {{20, -30, -50}, {1, 2, 3}, {0, -22.5, -37.5}},
                                           {{50, -50, 7}, {1, 2}, {0, 0, 7}},
                                           {{30, 70, 7}, {1, 2}, {0, 0, 7}},
                                           {{100, -50, 7}, {1, 1, 2}, {56.25, 0, 7}}}) {
        // Reactive energy mirrors the active one with the opposite sign, so one column of expected
        // numbers checks both directions.
        std::vector<Node> nodes;
        for (const double energy : c.energies)
            nodes.push_back(
                {.n_uzl = static_cast<int>(nodes.size()) + 1, .wp_gen = energy, .wq_gen = -energy});
        netTransit(nodes, c.group);
        for (size_t place = 0; place < nodes.size(); ++place) {
            EXPECT_DOUBLE_EQ(nodes[place].wp_gen, c.netted[place]);
            EXPECT_DOUBLE_EQ(nodes[place].wq_gen, -c.netted[place]);
        }
    }
}

TEST(Transit, NetsReactiveEnergyApartAndEachGroupAfterTheOther) {
    std::vector<Node> nodes{{.n_uzl = 1, .wp_gen = 100, .wq_gen = 10},
                            {.n_uzl = 2, .wp_gen = -60, .wq_gen = 20},
                            {.n_uzl = 3, .wp_gen = -20, .wq_gen = -5}};
    // Active energy nets to 100 - 60 = 40, while the reactive 10 and 20 have no outflow against
    // them and both become zero.
    netTransit(nodes, {1, 2});
    EXPECT_DOUBLE_EQ(nodes[0].wp_gen, 40);
    EXPECT_DOUBLE_EQ(nodes[0].wq_gen, 0); // both nodes feed reactive energy in
    EXPECT_DOUBLE_EQ(nodes[1].wq_gen, 0);
    // Works on what the first group left: 40 - 20 = 20, not 100 - 20.
    netTransit(nodes, {1, 3});
    EXPECT_DOUBLE_EQ(nodes[0].wp_gen, 20);
    EXPECT_DOUBLE_EQ(nodes[2].wp_gen, 0);
    EXPECT_DOUBLE_EQ(nodes[2].wq_gen, 0);
}

TEST(Transit, NetsOnlyTheWorkingCopy) {
    TestFolder demo(FolderContent::Demo);
    // Taken before the run, so the last check can tell whether the source table was touched.
    const double fedIn = demo.node(216).wp_gen;
    runTransitNetting(demo.context);

    const Table<Node>& copy = demo.tables.tmpuzl;
    // The net energy of the two nodes becomes a mean power over 744 h and stays with node 216, the
    // larger side.
    EXPECT_NEAR(copy[copy.find({216})].p_gen, (fedIn + demo.node(102).wp_gen) / 744, 1e-9);
    EXPECT_EQ(copy[copy.find({102})].p_gen, 0);
    EXPECT_EQ(demo.node(216).wp_gen, fedIn);
}

TEST(Transit, GroupTakesTenNodesThatAreInNoOtherGroup) {
    TestFolder starter;
    // A group has ten cells, rows 51 to 60 of the register table, so the eleventh node is refused.
    for (int node = 1; node <= 11; ++node)
        addToTransitGroup(starter.context, 3, node);
    // Node 5 already sits in group 3, so the first cell of group 0 must stay empty.
    addToTransitGroup(starter.context, 0, 5);

    EXPECT_EQ(starter.tables.name_r[60].wm, 10);
    EXPECT_EQ(starter.tables.name_r[51].vetv1, 0);
    EXPECT_EQ(starter.user.statuses, QStringList({"Все ячейки ввода заняты, удалите ненужные узлы",
                                                  "Узел уже содержится в одной из групп"}));
}

} // namespace
} // namespace tiz::tizoc
