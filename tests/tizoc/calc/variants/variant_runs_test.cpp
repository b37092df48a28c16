/*
 * These tests run batches of variants: runVariants combines the load levels with the generation
 * levels of the node groups, computes a power flow for each combination and adds a row to
 * tables.nxpe. Levels are percentages, and the base of 100 % is the first level without being
 * entered. The callback reports the number of the variant just begun, which the tests use to press
 * Esc at a chosen point.
 */
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/variants/variant_runs.h"
#include "tizoc/core/registers.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include <gtest/gtest.h>

namespace tiz::tizoc {
namespace {

/// Node 1 feeds 20 + j10 at node 2, which generates 5 MW itself and is group 4.
struct VariantRuns : testing::Test, TestFolder {
    VariantRuns() {
        Node mixed = loadNode(2, 110, 20, 10);
        mixed.p_gen = 5;
        setNetwork({{balancingNode(1), mixed}, {line(1, 2, 10, 20)}});
        // The array counts from 0, so index 3 is group 4; node 2 goes into its second cell.
        registers::nodeGroups[3].set(name_r, 2, 2);
    }

    void setLoadLevels(double second, double third) {
        registers::loadLevels.set(name_r, 1, second);
        registers::loadLevels.set(name_r, 2, third);
    }
    void setGroupLevels(int group, double second, double third) {
        registers::secondGenerationLevels.set(name_r, group, second);
        registers::thirdGenerationLevels.set(name_r, group, third);
    }
    bool run() {
        return runVariants(context, [this](int number) { begun = number; });
    }

    // The references bind to members of the TestFolder base, which is built first, so the
    // constructor body may already use them.
    RegisterTable& name_r = tables.name_r;
    Table<VariantRun>& nxpe = tables.nxpe;
    int begun = 0;
};

TEST_F(VariantRuns, RecordLossesAndFlowsOfEveryCombination) {
    // 100 repeats the base level and must not be computed twice. That leaves loads of 100 and 50
    // and generation of 100 and 200, so four variants and not nine.
    setLoadLevels(100, 50);
    setGroupLevels(4, 200, 100);
    // The watched branch is named from node 2 to node 1, against the flow, so the 20 - 10 = 10 MW
    // that node 2 takes in variant 2 show as -10.
    registers::controlledStarts.set(name_r, 3, 2);
    registers::controlledEnds.set(name_r, 3, 1);
    registers::smallFactors[2].set(name_r, 1, 30);
    registers::smallFactors[2].set(name_r, 2, 10);
    ASSERT_TRUE(run());
    ASSERT_EQ(nxpe.count(), 4);

    // A plain run of the unchanged network gives the reference for variant 1, which has every
    // level at 100 %.
    UR(context);
    EXPECT_DOUBLE_EQ(nxpe[1].dp_load, loadLosses(tables.poteri[1]));
    EXPECT_NEAR(nxpe[2].pt[2], -10, 0.05);
    // Half the load, all met by the doubled generation: 5 Mvar at about 114 kV lose 0.0192 MW.
    const VariantRun& last = nxpe[4];
    EXPECT_EQ(std::tuple(last.n_ras, last.psum, last.uzel[3], last.p[3]), std::tuple(4, 50, 200, 10));
    // The factors 30 and 10 are taken off in thousandths: 0.03 MW from the total and 0.01 MW from
    // the first district.
    EXPECT_NEAR(last.dp_load, 0.0192 - 0.03, 0.0005);
    EXPECT_NEAR(last.r_pot[0], 0.0192 - 0.01, 0.0005);
    EXPECT_NEAR(last.p_sum, 10 + last.dp_load, 1e-9);
}

TEST_F(VariantRuns, AFailureSkipsTheRestOfTheLastGroup) {
    // At 9000 % the power flow can't be solved. Three variants at 100 % are followed by number 4,
    // which fails; its two companions are skipped without taking numbers, so the next row, at 50
    // %, is number 5.
    setLoadLevels(9000, 50);
    setGroupLevels(4, 80, 120);
    ASSERT_TRUE(run());
    EXPECT_EQ(nxpe.count(), 6);
    EXPECT_EQ(nxpe[4].n_ras, 5);
}

TEST_F(VariantRuns, BatchesAppendUnlessClearedAndEscKeepsWhatIsDone) {
    setLoadLevels(90, 110);
    for (int group = 1; group <= nodeGroupCount; ++group)
        setGroupLevels(group, 80, 120);
    run();
    // Three load levels and three levels for each of four groups: 3^5 = 243.
    EXPECT_EQ(nxpe.count(), 243);

    // Variant 3 is begun but not finished, so two rows are added. begun is still 3 when the next
    // batch starts, so the callback has to come before the first check for Esc.
    user.stopWhen = [this] { return begun == 3; };
    EXPECT_FALSE(run());
    EXPECT_EQ(nxpe.count(), 245);
    context.calculation.clear_tab = true;
    EXPECT_FALSE(run());
    EXPECT_EQ(nxpe.count(), 2);
}

TEST_F(VariantRuns, NeedAMarkedDistrictAndCountNine) {
    for (int district = 1; district <= districtCount; ++district)
        name_r.edit(district).sum_r = false;
    EXPECT_FALSE(run());
    EXPECT_EQ(user.messages.size(), 1);

    for (int district = 1; district <= 10; ++district)
        name_r.edit(district).sum_r = true;
    // Moves the load into the tenth marked district. The batch still runs with a status, but
    // counts nine districts.
    tables.uzl.edit(2).n_r = 10;
    EXPECT_TRUE(run());
    EXPECT_EQ(user.statuses, QStringList{"Одновременно для расчета нельзя задать более 9 районов"});
    EXPECT_LT(nxpe[1].p_sum, 1) << "the load of the tenth district is not counted";
}

} // namespace
} // namespace tiz::tizoc
