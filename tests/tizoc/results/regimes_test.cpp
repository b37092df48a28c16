/*
 * Checks how solved power flows are stored as regimes, compared and deleted. The fixture solves
 * the March network before each of its tests, so the storing functions find a result in the
 * context, and a test then changes the outcome, the tables or the queued answers around it. The
 * comparison test needs no power flow and fills the regime tables by hand.
 */
#include "support/printers.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/results/regimes/comparison.h"
#include "tizoc/results/regimes/saved_regimes.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Regimes : testing::Test, MarchFolder {
    Regimes() { UR(context); }

    // Gives the numbers in table order, so the tests also see where a replaced regime ends up.
    std::vector<int> listed() const {
        std::vector<int> numbers;
        for (const SavedRegime& regime : tables.menu_reg)
            numbers.push_back(regime.n_reg);
        return numbers;
    }
};

TEST_F(Regimes, OnlySolvedRunsOfSuitableMethodsAreStored) {
    struct Case {
        FlowOutcome kon;
        LossMethod method;
        int number;
        bool asBase;
        bool forComparison;
    };
    // In the last two rows storeRegime is offered the numbers 0 and baseRegime and stores neither,
    // while storeBaseRegime takes no number and succeeds.
    for (const Case& c : {Case{FlowOutcome::DoneWithTypeChanges, LossMethod::PlainRun, 1, true, true},
                          Case{FlowOutcome::Stopped, LossMethod::PlainRun, 1, false, false},
                          Case{FlowOutcome::Failed, LossMethod::PlainRun, 1, false, false},
                          Case{FlowOutcome::Done, LossMethod::CalculatedDays, 1, false, false},
                          Case{FlowOutcome::Done, LossMethod::Telemetry, 1, true, false},
                          Case{FlowOutcome::Done, LossMethod::AverageLoads, 0, true, false},
                          Case{FlowOutcome::Done, LossMethod::AverageLoads, baseRegime, true, false}}) {
        context.calculation.kon = c.kon;
        context.calculation.pnom_ras = c.method;
        user.messages.clear();
        EXPECT_EQ(storeBaseRegime(context), c.asBase);
        EXPECT_EQ(storeRegime(context, c.number, "Зима"), c.forComparison);
        // One message for each refusal: none for the first row, 2 for Stopped, 1 for Telemetry.
        // The list is cleared in each round, so earlier refusals do not count.
        EXPECT_EQ(user.messages.count("Этот режим не может быть записан"), !c.asBase + !c.forComparison);
    }
}

TEST_F(Regimes, BaseRegimeKeepsWhatWasEditedSinceTheRun) {
    tables.uzl.edit(3).wp_load = 1;
    tables.uzl.edit(3).poz_h = 7;
    tables.uzl.append(loadNode(4));
    ASSERT_TRUE(storeBaseRegime(context));

    // The network was made with umod 10.5 at this node, so 9.96 comes from the run, while the
    // edited fields of the same row survive.
    EXPECT_NEAR(node(3).umod, 9.96, 0.01);
    EXPECT_EQ(node(3).wp_load, 1);
    EXPECT_EQ(node(3).poz_h, 7);
    // Node 4 was added after the run, which has no result for it, so it must stay as it was.
    EXPECT_EQ(node(4), loadNode(4));
}

TEST_F(Regimes, AreReplacedAndDeletedByNumber) {
    context.scheme.utable = " /data/winter.u";
    storeBaseRegime(context);
    EXPECT_EQ(nextRegimeNumber(tables), 1);
    storeRegime(context, 5, "Старый");
    storeRegime(context, 2, "Другой");
    storeRegime(context, 5, "Новый");
    // The first Cancel keeps regime 7 out, the second stops the deletion that follows.
    user.answers = {Answer::Cancel, Answer::Cancel};
    storeRegime(context, 7, "Отмена");
    deleteAllButBaseRegime(context);

    EXPECT_THAT(listed(), ElementsAre(baseRegime, 5, 2));
    // Rows count from 1, so this is regime 5: storing it again replaced it in place, ahead of 2.
    EXPECT_EQ(tables.menu_reg[2].nazv_reg, "Новый");
    EXPECT_EQ(tables.menu_reg[2].sxema_reg, "/data/winter");
    // Three regimes of three nodes each.
    EXPECT_EQ(tables.regu.count(), 9);
    // One more than the highest number in use, 5; the gaps at 1, 3 and 4 are not filled.
    EXPECT_EQ(nextRegimeNumber(tables), 6);

    deleteRegime(context, 5);
    EXPECT_THAT(listed(), ElementsAre(baseRegime, 2));
    deleteAllButBaseRegime(context);
    EXPECT_THAT(listed(), ElementsAre(baseRegime));
    EXPECT_EQ(tables.regu.count(), 3);
    EXPECT_EQ(tables.regv.count(), 2);
}

TEST(Comparison, ListsWhatDiffersByMoreThanTheToleranceAndIsInBothRegimes) {
    TestFolder work;
    const auto addNode = [&](int number, double firstAngle, double secondAngle) {
        for (const auto& [regime, angle] : {std::pair{1, firstAngle}, {2, secondAngle}}) {
            Node node = loadNode(number);
            node.angle = angle;
            node.unom += regime * 10; // not compared
            work.tables.regu.append({node, regime});
        }
    };
    // The angles differ by 0.11, 0.1 and 0.10004. Only the first and last exceed the tolerance, so
    // nodes 30 and 10 are listed, in table order.
    addNode(30, 0.7, 0.81);
    addNode(20, 0.8, 0.7);
    addNode(10, 0.60004, 0.5);
    // Stored in regime 1 alone, so there is nothing to compare it with.
    work.tables.regu.append({loadNode(40, 110, 99), 1});

    const ComparisonChoices choices;
    const auto nodes = differingNodes(work.tables, 1, 2, choices.nodes);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].first.n_uzl, 30);
    EXPECT_EQ(nodes[1].second.angle, 0.5);

    Branch branch = line(10, 20);
    work.tables.regv.append({branch, 1});
    branch.tok = 50;
    const RowId changed = work.tables.regv.append({branch, 2});
    EXPECT_EQ(differingBranches(work.tables, 1, 2, choices.branches).size(), 1);
    // With another npl the two rows no longer pair up as one branch, so the difference in tok is
    // not listed either.
    work.tables.regv.edit(changed).npl = 2;
    EXPECT_TRUE(differingBranches(work.tables, 1, 2, choices.branches).empty());
}

} // namespace

} // namespace tiz::tizoc
