/*
 * Checks on small networks how nodes get their district from number ranges, with branches
 * following, and how energies are turned into loads.
 */
#include "tizoc/core/nodes.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include "gmock/gmock.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Nodes : testing::Test, TestFolder {};

TEST_F(Nodes, TheLastRangeGivesTheDistrictAndABranchFollowsItsStart) {
    setNetwork({{loadNode(1), loadNode(10), loadNode(21)}, {line(1, 10), line(21, 1)}});
    // Node 10 lies in both ranges and takes 4 from the later one; node 21 lies in none and gets
    // 99.
    tables.raion.replaceAll({{3, 1, 10}, {4, 10, 20}});
    applyDistrictRanges(tables);
    EXPECT_THAT((std::array{node(1).n_r, node(10).n_r, node(21).n_r, tables.vtv[1].n_r, tables.vtv[2].n_r}),
                ElementsAre(3, 4, 99, 3, 99));
}

TEST_F(Nodes, EnergiesBecomeLoadsUnlessThereAreNone) {
    changeSettings([](Settings& s) { s.kzgr = 0.75, s.tg = 0.5; });
    context.period.pnday = 30;
    setNetwork({{loadNode(1, 110, 7, 3), loadNode(2, 110, 9, 4)}, {}});
    loadsFromEnergies(context);
    EXPECT_EQ(node(1).p_load, 7);

    // The divisor is 30 days × 24 h × 0.75 = 540 h, so 540 gives a load of 1 and 1080 a generation
    // of 2. Reactive load follows from tg: 1 × 0.5, and 270 as energy.
    tables.uzl.edit(1).wp_load = 540;
    tables.uzl.edit(1).wp_gen = 1080;
    tables.uzl.edit(1).wq_gen = 54;
    loadsFromEnergies(context);
    EXPECT_THAT((std::array{node(1).p_load, node(1).q_load, node(1).p_gen, node(1).q_gen}),
                ElementsAre(1, 0.5, 2, 0.1));
    EXPECT_EQ(node(1).wq_load, 270);
    // Once one node has an energy, a node without any loses its old load of 9.
    EXPECT_EQ(node(2).p_load, 0);
}

} // namespace
} // namespace tiz::tizoc
