/*
 * These tests check branch outages at three levels: which nodes stay energised, how overlapping
 * off times divide a period into regimes, and what the complete method books for March. The
 * fixture tests list an outage in tables.linotkl, call runOutages, and then read the node working
 * copy, the branch table and the loss row. Hours are the thread between them: a month of 744 h
 * less the outage gives the time over which a cut-off node must take its energy.
 */
#include "support/printers.h"
#include "tizoc/calc/outages/connectivity.h"
#include "tizoc/calc/outages/outage_method.h"
#include "tizoc/calc/outages/outage_regimes.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Works on its own copy of the branch, so parallel branches with equal ends can be made to differ
// in the name alone.
Branch named(Branch branch, const QString& name) {
    branch.name_vet = name;
    return branch;
}

TEST(Connectivity, NeedsTheRootOrAConnectedSource) {
    Node generator = loadNode(3);
    // A negative generation still makes the node a source: below it energises node 2 through
    // branch 2-3 with no path to the root.
    generator.p_gen = -5;
    Node regulated = loadNode(2);
    regulated.qmax = 10;
    Branch off = line(1, 2);
    off.otkl = 0;

    // Branch 1-2 is off, so nodes 2 and 3 are joined to each other but to no source, and the
    // branch to the unlisted node 9 brings them nothing.
    EXPECT_THAT(energisedNodes({balancingNode(1), loadNode(2), loadNode(3)}, {off, line(2, 3), line(1, 9)}),
                ElementsAre(true, false, false));
    EXPECT_THAT(energisedNodes({balancingNode(1), loadNode(2), generator}, {line(2, 3)}),
                ElementsAre(true, true, true));
    // Of two balancing nodes the later one is the root here. The first has no branch and counts as
    // dead, and so does a generator that stands alone.
    EXPECT_THAT(energisedNodes({balancingNode(1), balancingNode(2), generator}, {}),
                ElementsAre(false, true, false));
    // No balancing node at all: the reactive range of node 2 is enough to make it a source for
    // node 3.
    EXPECT_THAT(energisedNodes({loadNode(1), regulated, loadNode(3)}, {line(2, 3)}),
                ElementsAre(false, true, true));
    // A source's branch to a node that is not in the table keeps it from being isolated.
    EXPECT_THAT(energisedNodes({balancingNode(1), loadNode(2), generator}, {line(3, 9)}),
                ElementsAre(true, false, true));
    EXPECT_THAT(energisedNodes({}, {line(1, 2)}), IsEmpty());
}

TEST(OutageRegimes, GatherTheMinutesOfEachCombination) {
    // Each entry is a branch with its start and end in minutes. The list includes an empty
    // interval, a reversed one and one that runs past minute 1440; the first two must add no
    // regime and the last is cut at the end of the day.
    const std::vector<OffTime> offTimes{{7, 0, 10},  {4, 5, 30},  {7, 100, 120},
                                        {2, 50, 50}, {2, 90, 60}, {4, 1430, 1500}};
    // The regime with nothing off leads, then the others follow by first appearance. Branch 7
    // alone has minutes 0-5 and 100-120, so 25; 4 and 7 overlap in 5-10; 4 alone has 10-30 and
    // 1430-1440, so 30. With 1380 they make up the 1440 minutes of one day.
    EXPECT_THAT(outageRegimes(offTimes, 1),
                ElementsAre(FieldsAre(IsEmpty(), 1380), FieldsAre(ElementsAre(7), 25),
                            FieldsAre(ElementsAre(4, 7), 5), FieldsAre(ElementsAre(4), 30)));
}

TEST(OutageRegimes, FindTheListedBranchAfterOthersWereDeleted) {
    // Two parallel branches share the ends 1-2, so the ends alone can't tell them apart. The last
    // field of the listed entry counts from 1, the returned place from 0.
    const std::vector<Branch> branches{named(line(1, 2), "А"), named(line(1, 2), "Б"),
                                       named(line(2, 3), "В")};
    // With matching ends the name outweighs the number: "Б" is found at place 1 even when the
    // entry says 3.
    EXPECT_EQ(listedBranch({1, 2, "Б", 2}, branches), 1u);
    EXPECT_EQ(listedBranch({1, 2, "Б", 3}, branches), 1u);
    EXPECT_EQ(listedBranch({1, 2, "А", 2}, branches), 0u);
    // An unknown name falls back on the number, provided that the branch there has the same ends.
    EXPECT_EQ(listedBranch({1, 2, "renamed", 2}, branches), 1u);
    // Number 9 is past the end, but a single branch joins 2 and 3, so there is no doubt which one
    // is meant.
    EXPECT_EQ(listedBranch({2, 3, "renamed", 9}, branches), 2u);
    // Number 3 is now a branch with other ends and two branches join 1 and 2, so no choice is
    // made.
    EXPECT_EQ(listedBranch({1, 2, "deleted", 3}, branches), std::nullopt);
    // The ends must match: the right name and number don't make up for them.
    EXPECT_EQ(listedBranch({3, 4, "В", 3}, branches), std::nullopt);
}

class OutageMethod : public testing::Test, protected MarchFolder {};

TEST_F(OutageMethod, SpreadsTheEnergyOfACutOffNodeOverItsEnergisedHours) {
    // The outage runs from the start of day 1 to the start of day 7, which is 6 days or 144 h, and
    // leaves 744 - 144 = 600 h.
    tables.linotkl.append(outageOf(tables, 2, 1, 7));
    changeSettings([](Settings& settings) { settings.korr_pl = 0.5; });
    runOutages(context);

    // Half of 14880 MWh over 600 h is 12.4 MW; spread over the whole month it would be 10 MW.
    EXPECT_NEAR(tables.tmpuzl[3].p_load, 0.5 * 14880 / 600, 1e-9);
    EXPECT_NEAR(lossRow(tables).sum_pl, 0.5 * 14880, 1e-6);
    // The branch is under voltage for 600 h, so its pot_wx must not grow during the outage.
    EXPECT_NEAR(tables.vtv[2].pot_wx, tables.vtv[2].pot_px * 600, 1e-6);
    EXPECT_EQ(user.questions.size(), 1);
}

TEST_F(OutageMethod, BooksEachRegimeForItsOwnHours) {
    // A chain 1-2-3 with 10 + j5 at nodes 2 and 3; branch 2-3 is off on the first day of March, so node 3
    // takes its 7200 MWh in 720 h. Its exact solution: at 115 kV the chain loses 406.557 + 51.237 kW, and
    // branch 1-2 alone 97.503 kW; the load losses count for 0.333/0.8 + 0.667 = 1.08325 x 1.03 of the hours.
    Node middle = loadNode(2, 110, 0, 0);
    // 7440 MWh and 3720 Mvar-hours over 744 h are the 10 + j5 of the chain, since node 2 stays fed
    // all month.
    middle.wp_load = 7440;
    middle.wq_load = 3720;
    Node far = loadNode(3, 110, 0, 0);
    far.wp_load = 7200;
    far.wq_load = 3600;
    setNetwork({{balancingNode(1), middle, far}, {line(1, 2, 10, 20), line(2, 3, 5, 10)}});
    tables.linotkl.append(outageOf(tables, 2, 1, 2));
    ASSERT_EQ(runOutages(context), MethodOutcome::Finished);

    constexpr double hoursFactor = 1.08325 * 1.03;
    EXPECT_NEAR(tables.tmpuzl[3].p_load, 10, 1e-9);
    // Branch 1-2 works in both regimes, with two loads for 720 h and with node 2 alone for 24 h;
    // the tolerance is 0.1 % of the expected 329214 kWh.
    EXPECT_NEAR(tables.vtv[1].pot_w, (406.557 * 720 + 97.503 * 24) * hoursFactor, 0.001 * 329214);
    EXPECT_NEAR(tables.vtv[2].pot_w, 51.237 * 720 * hoursFactor, 0.001 * 41160);
    // The total is the sum of the two branches in thousands: (329214 + 41160) / 1000.
    EXPECT_NEAR(lossRow(tables).pot_ple, 370.374, 0.001 * 370.374);
    EXPECT_NEAR(lossRow(tables).sum_pl, 14640, 1e-6);
}

TEST_F(OutageMethod, SaysNothingOfTheNodesThatAListedOutageCutsOff) {
    // Node 3 is fed through branch 2-3 alone, which is off on the first day of March.
    Node far = loadNode(3, 110, 0, 0);
    far.wp_load = 7200;
    far.wq_load = 3600;
    setNetwork({{balancingNode(1), loadNode(2), far}, {line(1, 2, 10, 20), line(2, 3, 5, 10)}});
    tables.linotkl.append(outageOf(tables, 2, 1, 2));
    ASSERT_EQ(runOutages(context), MethodOutcome::Finished);

    EXPECT_THAT(user.messages, IsEmpty());
    // About 9.68 MW here would mean that the 24 h without supply were counted in the divisor.
    EXPECT_NEAR(tables.tmpuzl[3].p_load, 7200.0 / 720, 1e-9) << "the energy of node 3 is all booked";
}

TEST_F(OutageMethod, WholeMonthOutageLeavesNoLoad) {
    Outage outage = outageOf(tables, 2, 1, 31);
    // The end day counts from its start, so without hour 24 the last day of March would stay
    // outside the outage and carry the load.
    outage.hour2 = 24;
    tables.linotkl.append(outage);
    runOutages(context);

    // With no energised hour left there is nothing to divide the energy by, and the load must come
    // out as exactly zero.
    EXPECT_EQ(lossRow(tables).sum_pl, 0);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(OutageMethod, ListedBranchThatIsOffStaysOff) {
    Branch spare = line(1, 2, 5, 10);
    // The branch is off in the network itself, apart from the listed outage. The regimes outside
    // the outage must not switch it on, or it could take part of the flow of the parallel branch.
    spare.otkl = 0;
    const RowId outage = listOutage(tables, tables.vtv.append(spare));
    tables.linotkl.edit(outage).hour2 = 1;
    runOutages(context);

    EXPECT_EQ(tables.vtv[3].pot_w, 0);
    EXPECT_NEAR(lossRow(tables).pot_sum, 479.6, 1);
}

TEST_F(OutageMethod, RefusesAnInstantOutsideTheMonthAndKeepsIt) {
    // March has 31 days; hour 24 and minute 60 carry into the next day and hour.
    const std::vector<std::pair<int Outage::*, int>> wrong{{&Outage::date1, 32}, {&Outage::date2, 0},
                                                           {&Outage::hour1, 25}, {&Outage::hour2, -1},
                                                           {&Outage::min1, 61},  {&Outage::min2, -1}};
    const QString branchName = QString("%1 - %2").arg(tables.vtv[2].nvn).arg(tables.vtv[2].nvk);
    for (const auto& [field, value] : wrong) {
        Outage outage = outageOf(tables, 2, 1, 7);
        // The member pointer puts one wrong value into an otherwise valid outage, so a refusal can
        // come from that field alone.
        outage.*field = value;
        tables.linotkl.replaceAll({outage});
        user.messages.clear();
        EXPECT_EQ(runOutages(context), MethodOutcome::Refused);
        // The entry must keep what the user typed; it is neither clamped nor cleared.
        EXPECT_EQ(tables.linotkl[1].*field, value);
        ASSERT_EQ(user.messages.size(), 1);
        // The space before the number and the words after it tie the match to the complete value,
        // so a 0 can't be matched inside a 10.
        EXPECT_THAT(
            user.messages[0],
            testing::AllOf(HasText(branchName), HasText(QString(" %1 (допустимы значения от ").arg(value))));
        EXPECT_TRUE(tables.poten.isEmpty());
    }

    // Hour 24 and minute 60 are the upper limits and are accepted together, even though they put
    // the end an hour past the end of the month.
    Outage last = outageOf(tables, 2, 31, 31);
    last.hour1 = 23;
    last.hour2 = 24;
    last.min2 = 60;
    tables.linotkl.replaceAll({last});
    EXPECT_EQ(runOutages(context), MethodOutcome::Finished);
}

TEST_F(OutageMethod, RefusesADeletedBranchAndObeysEsc) {
    tables.linotkl.append(outageOf(tables, 2, 1, 7));
    // Answers true once and false from then on, so Esc stops the first run and can't be the reason
    // why the second one ends.
    user.stopWhen = [pressed = true]() mutable { return std::exchange(pressed, false); };
    EXPECT_EQ(runOutages(context), MethodOutcome::Stopped);

    // The outage stays listed while its branch is gone, which must refuse the run before anything
    // is written to the results.
    tables.vtv.remove(2);
    EXPECT_EQ(runOutages(context), MethodOutcome::Refused);
    EXPECT_TRUE(user.messages.last().startsWith("Такой ветви нет"));
    EXPECT_TRUE(tables.poten.isEmpty());
}

} // namespace
} // namespace tiz::tizoc
