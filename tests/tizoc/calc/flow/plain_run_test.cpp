/*
 * Runs the plain power flow on a substation kept in tables and checks what it leaves there and
 * what it shows the user. Input, options and the user's scripted answers are set first, then run()
 * solves and commits, and the tests read the tables, the previews and the messages. The last tests
 * drive FlowRunner directly, as a series of runs does: results reach the tables when store() is
 * called.
 */
#include "flow_case.h"
#include "platform/tables/loose_table.h"
#include "support/printers.h"
#include "tizoc/calc/flow/flow_runner.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/flow/power_loss_report.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct PlainRun : testing::Test, TestFolder {
    PlainRun() {
        const FlowCase c = substation();
        setNetwork({c.nodes, c.branches});
        changeSettings([](Settings& settings) { settings.t_sr = 20; });
    }

    FlowOutcome run() {
        UR(context);
        // Needed by the test that reads the log back from the stored table file.
        folder.commit();
        return context.calculation.kon;
    }

    bool shows(const QString& text) const {
        // Exactly one preview is required, so a second report would fail the check as well.
        return user.previews.size() == 1 && user.previews[0].plainText().contains(text);
    }
};

TEST_F(PlainRun, LeavesItsResultsInTheTables) {
    tables.vtv.remove(1);
    Branch backwards = line(2, 1, 10, 20, -130);
    // A figure left from earlier, which the run has to clear.
    backwards.pot_w = 99;
    const RowId reversed = tables.vtv.append(backwards);
    // Zero in otkl takes the branch out of the network; its old results must go too.
    backwards.otkl = 0;
    const RowId off = tables.vtv.append(backwards);
    tables.tmp.append({.n_uzl = 3, .nvk = 1, .potok_p = 5}); // the results viewer's, of an earlier run

    ASSERT_EQ(run(), FlowOutcome::Done);
    EXPECT_EQ(context.calculation.pnom_ras, LossMethod::PlainRun);
    EXPECT_EQ(tables.vtv[reversed].npl, 2);
    EXPECT_EQ(tables.vtv[reversed].potok_p, 0);
    // The flow at the end at node 2: the load of 20 MW, 0.114 MW lost in the transformer and 0.025
    // MW of no-load losses.
    EXPECT_NEAR(tables.vtv[reversed].potok_pm, 20.14, 0.02);
    EXPECT_EQ(tables.vtv[reversed].pot_w, 0);
    EXPECT_NEAR(tables.vtv[2].pot_px, 24.66, 0.01);
    EXPECT_EQ(static_cast<const BranchResults&>(tables.vtv[off]), BranchResults{});
    // The input table keeps the voltage entered; the calculated one goes to tmpuzl.
    EXPECT_EQ(node(3).umod, 10.5);
    EXPECT_NEAR(tables.tmpuzl[3].umod, 9.96, 0.005);
    // Two ends for each of the two branches in service; the one switched off has no rows.
    EXPECT_EQ(tables.potoki.count(), 4);
    EXPECT_TRUE(tables.tmp.isEmpty()) << "the viewer builds it from this run";
    EXPECT_TRUE(user.previews.empty());
    EXPECT_TRUE(powerLossReport(context).plainText().contains("Всего по району | 0.44"));
}

TEST_F(PlainRun, ARunThatIsNotSolvedLeavesNoFiguresNorThoseOfTheRunBefore) {
    // Fills the tables with the figures of a good run, so that the failure after it has something
    // to clear. An ASSERT in a lambda leaves just the lambda, not the test.
    const auto solve = [this] {
        ASSERT_EQ(run(), FlowOutcome::Done);
        ASSERT_EQ(tables.potoki.count(), 4);
        ASSERT_EQ(lastFlowOutcome(tables), FlowOutcome::Done);
        tables.tmp.replaceAll(tables.potoki.rows()); // as the results viewer leaves it
    };
    const auto expectNoFigures = [this](FlowOutcome kon) {
        EXPECT_EQ(run(), kon);
        EXPECT_EQ(lastFlowOutcome(tables), kon);
        for (const Branch& branch : tables.vtv)
            EXPECT_EQ(static_cast<const BranchResults&>(branch), BranchResults());
        for (const TableBase* table : std::initializer_list<const TableBase*>{
                 &tables.potoki, &tables.poteri, &tables.tmpuzl, &tables.tmpvtv, &tables.tmp})
            EXPECT_EQ(table->count(), 0) << table->name();
        // The log is the one thing that must remain, as it tells why there are no figures.
        EXPECT_GT(tables.err_tab.count(), 0);
    };

    solve();
    user.stopWhen = [] { return true; };
    expectNoFigures(FlowOutcome::Stopped);
    user.stopWhen = {};

    solve();
    // The four correction factors now add up to 4.1 instead of 4, which raises a question, and
    // Cancel stops the run.
    context.options.pkorr_pl = 1.1;
    user.answers = {Answer::Cancel};
    expectNoFigures(FlowOutcome::Stopped);

    // 1.1 + 0.9 + 1 + 1 is 4 again, so the later runs ask nothing.
    context.options.pkorr_ql = 0.9;
    solve();
    // With the three nodes of the substation this makes 2001, which is over the limit.
    tables.uzl.appendAll(std::vector(1998, loadNode(4)));
    expectNoFigures(FlowOutcome::Failed);
    EXPECT_THAT(user.statuses, ElementsAre("Превышено разрешенное количество узлов!"));
    EXPECT_EQ(user.questions.size(), 1) << "factors that add up to 4 raise no question";

    // The added rows all carry number 4, so this brings back the network that can be solved.
    tables.uzl.remove(tables.uzl.under({4}));
    solve();
    context.options.piter_ur = 1;
    expectNoFigures(FlowOutcome::Failed);
}

TEST_F(PlainRun, InputErrorsAreShown) {
    tables.vtv.edit(1).nvk = 7;
    EXPECT_EQ(run(), FlowOutcome::Failed);
    EXPECT_TRUE(shows("Нет конечного узла, ветвь 1 - 7"));
    EXPECT_EQ(tables.err_tab.count(), 2);
}

TEST_F(PlainRun, ANetworkTooDenseToOrderIsShown) {
    const FlowCase dense = hypercube();
    setNetwork({dense.nodes, dense.branches});
    EXPECT_EQ(run(), FlowOutcome::Failed);
    EXPECT_TRUE(shows("Превышено число разрешенных связей"));
}

TEST_F(PlainRun, AFailedIterationIsShown) {
    context.options.piter_ur = 1;
    EXPECT_EQ(run(), FlowOutcome::Failed);
    EXPECT_TRUE(shows("УР не сошелся за отведенное количество итераций"));
    EXPECT_THAT(user.messages, ElementsAre("Расчет УР неосуществим. Смотрите результаты расчета"));
}

TEST_F(PlainRun, AnOverloadIsShown) {
    // The rating is in kVA: the load of 20 + j10 is about 22.4 MVA against 16. An overload is
    // reported, but the run still counts as done.
    tables.vtv.edit(2).s_prov = 16000;
    EXPECT_EQ(run(), FlowOutcome::Done);
    EXPECT_TRUE(shows("*** Трансформатор 2 - 3 перегружен"));
}

TEST_F(PlainRun, ALongListOfNodesIsStoredWhole) {
    // Thirty separate pairs, each with a balancing node of its own, make the list of these nodes
    // too long for one log row. They carry no load, so the inflow stays at 20.6 MW.
    for (int number = 1000; number < 1060; number += 2) {
        Node source = loadNode(number, 110);
        source.tip_uz = NodeType::Balancing;
        tables.uzl.appendAll({source, loadNode(number + 1, 110)});
        tables.vtv.append(line(number, number + 1, 10, 20));
    }
    ASSERT_EQ(run(), FlowOutcome::Done);
    QString stored;
    // The text is split over several rows, which are joined again in their stored order.
    for (const LogLine& row : readRows<LogLine>(folder.tablePath("err_tab")))
        stored += row.name;
    EXPECT_TRUE(stored.endsWith(", 1056, 1058 =     20.6 МВт")) << stored.toStdString();
}

TEST_F(PlainRun, SaysWhatItLeavesWithoutSupply) {
    // A substation pasted on its own, whose load is all at its lower voltage.
    FlowCase c = substation();
    c.addNode(35);
    c.addNode(10, {3.5, 1.5});
    // Joins nodes 4 and 5 to each other but not to the substation, so neither has a balancing
    // node.
    c.addBranch(4, 5, 1.4, 14.6, 0.297);
    setNetwork({c.nodes, c.branches});
    const QString told = "Из расчета исключено узлов, не связанных с БУ: 2 (нагрузка 3.5 МВт, 1.5 Мвар; "
                         "генерация 0 МВт, 0 Мвар).\nУзлы названы в сообщениях о ходе расчета.";

    ASSERT_EQ(run(), FlowOutcome::Done);
    EXPECT_THAT(user.messages, ElementsAre(told));
    EXPECT_TRUE(user.previews.empty());
    QStringList log;
    for (const LogLine& line : tables.err_tab)
        log << line.name;
    EXPECT_THAT(log, testing::IsSupersetOf({"Узел находится в части схемы, не имеющей БУ 4",
                                            "Узел находится в части схемы, не имеющей БУ 5"}));
    EXPECT_NEAR(tables.tmpuzl[3].umod, 9.96, 0.005) << "the rest is solved as before";

    // A series tells it once for the same nodes.
    user.messages.clear();
    FlowRunner runner(context, LossMethod::Telemetry);
    for (const double load : {2.0, 3.0}) {
        // Changes the load left out but not the set of nodes, so the message is not repeated.
        tables.uzl.edit(tables.uzl.find({5})).p_load = load;
        EXPECT_TRUE(runner.run(tables.uzl.rows(), tables.vtv.rows()).usable()) << load;
    }
    EXPECT_EQ(user.messages.size(), 1);
    // Without the transformer node 3 loses its supply too; the set has changed, and the user is
    // told again.
    tables.vtv.edit(2).otkl = 0;
    EXPECT_TRUE(runner.run(tables.uzl.rows(), tables.vtv.rows()).usable());
    EXPECT_EQ(user.messages.size(), 2);
}

TEST_F(PlainRun, ASeriesAsksOnceAndChangesNoTableUntilStored) {
    context.options.pkorr_pl = 1.1;
    FlowRunner runner(context, LossMethod::Telemetry);
    for (int regime = 0; regime < 3; ++regime)
        EXPECT_TRUE(runner.run(tables.uzl.rows(), tables.vtv.rows()).usable());
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_TRUE(tables.poteri.isEmpty());
    runner.store();
    EXPECT_EQ(tables.poteri[1].nom_ras, 8);
    // 20 x 1.1 = 22: the factor is applied afresh to the input rows in each run. If it built up
    // over the three runs, the load would be 26.6.
    EXPECT_DOUBLE_EQ(tables.tmpuzl[3].p_load, 22);
}

} // namespace
} // namespace tiz::tizoc
