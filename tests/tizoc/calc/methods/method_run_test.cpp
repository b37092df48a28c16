/*
 * Checks what a run of a method stores, and above all what it leaves of the previous result when
 * it is refused, stopped, or not solved. The fixture first runs average loads on a small network,
 * then lists two schemes and remembers the branches and the total. Tests disturb the list, the
 * files or the loads, run again and compare with that snapshot. The branches hold both energies of
 * the method and flows of the last regime, and these two parts can have different fates.
 */
#include "support/printers.h"
#include "tizoc/calc/methods/basic_methods.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/calc/methods/scheme_methods.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include <initializer_list>

namespace tiz::tizoc {
namespace {

using testing::Contains;

/// Starts with a result of method 2 and a list of two typical schemes, of 10 and 21 days.
class MethodRuns : public testing::Test, protected MarchFolder {
protected:
    MethodRuns() {
        // Has to come before the snapshot at the end of the constructor, which would otherwise
        // hold no result to keep.
        runAverageLoads(context, GraphShape::FromFillFactor);
        for (const auto& [name, days] : {std::pair{"first.u", 10.0}, {"second.u", 21.0}}) {
            writeNetworkCase(folder.filePath(name), lineAndTransformer());
            tables.comm_inf.append({.t_sr = days, .sxema = folder.filePath(name), .n_ras = 2});
        }
        // Copies, because the run under test changes the table itself.
        branchesBefore = tables.vtv.rows();
        totalBefore = lossRow(tables).pot_sum;
    }

    MethodOutcome run() { return runSchemes(context, SchemeList::AverageLoads); }

    /// No power flow has run: the result of method 2 stands whole, with its regime.
    void expectUntouched() {
        EXPECT_EQ(tables.vtv.rows(), branchesBefore);
        // The outcome and the flow tables belong to the last power flow, so they show whether
        // another one was started, even if the branches look the same.
        EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Done);
        EXPECT_FALSE(tables.potoki.isEmpty());
        expectPreviousTotals();
    }

    /// A power flow that was not solved leaves the result of method 2, its totals and the energies of its
    /// branches, but nothing of its regime: no flow, power loss or current, and no table of flow results.
    void expectPreviousResultWithoutItsRegime(FlowOutcome kon) {
        EXPECT_EQ(lastFlowOutcome(tables), kon);
        expectPreviousTotals();
        // Fatal, since the loop indexes both lists by the same place.
        ASSERT_EQ(tables.vtv.count(), branchesBefore.size());
        for (size_t place = 0; place < branchesBefore.size(); ++place) {
            Branch expected = branchesBefore[place];
            // Only the fields of the regime are cleared in the expected branch. Energies such as
            // pot_w and potokwp stay as remembered, so the full comparison fails if a run loses
            // them or leaves a flow behind.
            for (double Branch::*regime : {&Branch::potok_p, &Branch::potok_q, &Branch::potok_pm,
                                           &Branch::potok_qm, &Branch::pot_p, &Branch::pot_q, &Branch::pot_px,
                                           &Branch::pot_qx, &Branch::tok, &Branch::gen_p, &Branch::gen_q})
                expected.*regime = 0;
            EXPECT_EQ(tables.vtv.rows()[place], expected) << "branch " << place;
        }
        for (const TableBase* table : std::initializer_list<const TableBase*>{
                 &tables.potoki, &tables.poteri, &tables.tmpuzl, &tables.tmpvtv, &tables.tmp})
            EXPECT_EQ(table->count(), 0) << table->name();
    }

    void expectPreviousTotals() {
        EXPECT_EQ(lossRow(tables).pot_sum, totalBefore);
        // The number of the method is kept both with the totals and in the settings record, and
        // the two must agree.
        EXPECT_EQ(tables.potsum[1].nom_ras, 2);
        EXPECT_EQ(tables.comm_inf[settingsRecord].n_ras, 2);
    }

    std::vector<Branch> branchesBefore;
    double totalBefore = 0;
};

TEST_F(MethodRuns, StartWithARegimeAndItsEnergiesInTheBranches) {
    const Branch& line = branchesBefore.at(0);
    // The checks on kept or cleared values mean something only if these fields were not zero at
    // the start.
    EXPECT_GT(line.pot_w, 0);
    EXPECT_GT(line.potokwp, 0);
    EXPECT_GT(line.pot_p, 0);
    EXPECT_GT(line.potok_p, 0);
    EXPECT_GT(line.tok, 0);
    EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Done);
}

TEST_F(MethodRuns, StampTheTotalsAndShowTheReport) {
    EXPECT_EQ(context.period.pname_mec, " за март 2023 г. методом средних нагрузок");
    EXPECT_EQ(tables.potsum.count(), tables.poten.count());
    EXPECT_EQ(tables.potsum[1].mec_god, " 3/2023");
    EXPECT_NEAR(tables.vtv[1].pot_w / 1000, 367.1, 1);
    EXPECT_NEAR(tables.vtv[2].pot_wx / 1000, 18.3, 0.1);

    // The preview comes from the run in the constructor; this test starts none itself.
    const Report full = user.previews.back();
    ASSERT_EQ(full.layout, "poteri");
    // Takes the second row of a table; the cell must hold a number, as the value is read without a
    // check.
    const auto number = [](const ReportTable& table, size_t column) {
        return *table.rows[1].cells[column].number;
    };
    // The bounds are the load losses less and plus their error: 0.1456 is the weight for a fill
    // factor of 0.8, giving about 313.7 and 420.6.
    EXPECT_NEAR(number(full.tables[0], 1), 367.1 * (1 - 0.1456), 1);
    EXPECT_NEAR(number(full.tables[0], 3), 367.1 * (1 + 0.1456), 1);
    // The consumption is 20 x 744 = 14880, and the total losses are added to it.
    EXPECT_NEAR(number(full.tables[1], 1), 14880 + 479.6, 1);
    EXPECT_NEAR(number(shortLossReport(context, lastLosses(context)).tables[0], 6), 479.6, 1);

    context.scheme.utable = "C:/Сети/зима.u"; // as Qt gives it on Windows
    EXPECT_THAT(shortLossReport(context, lastLosses(context)).footer,
                testing::ElementsAre("Расчетная схема " + QDir::toNativeSeparators("C:/Сети/зима.u")));
}

// The maximum loads are the mean ones here, so the regime is that of method 2 and only the hours differ:
// 536.43 h of maximum losses against 830.12 h, and the consumption over 744 h x 0.8.
TEST_F(MethodRuns, MaximumLossesBookTheRegimeForTheHoursOfMaximumLosses) {
    runMaximumLosses(context, GraphShape::FromFillFactor);
    EXPECT_NEAR(tables.vtv[1].pot_w / 1000, 367.1 * 536.43 / 830.12, 0.7);
    // No-load losses last all the hours of the period, so they don't shrink with the hours of
    // maximum losses.
    EXPECT_NEAR(tables.vtv[2].pot_wx / 1000, 18.3, 0.1);
    EXPECT_NEAR(lossRow(tables).sum_pl, 20 * 744 * 0.8, 1e-6);
    EXPECT_EQ(context.period.pname_mec, " за март 2023 г. методом наибольших потерь");
}

TEST_F(MethodRuns, RefusedRunKeepsThePreviousResult) {
    // The days now add up to 9 + 21 = 30 instead of 31. This is noticed before any power flow, so
    // even the regime of the previous run survives.
    tables.comm_inf.edit(2).t_sr = 9;
    EXPECT_EQ(run(), MethodOutcome::Refused);
    EXPECT_THAT(user.statuses,
                Contains("Сумма заданных дней не соответствует числу дней расчетного периода"));
    // The fixture lists schemes for average loads only, so there is nothing to run here.
    EXPECT_EQ(runSchemes(context, SchemeList::TelemetryRegimes), MethodOutcome::Refused);
    expectUntouched();
}

TEST_F(MethodRuns, RunStoppedInItsSecondRegimeKeepsThePreviousResult) {
    bool inSecond = false;
    // The stop is asked for only once the second file has been announced. The first regime is
    // solved by then, yet none of its energies may reach the stored result.
    user.stopWhen = [&] { return inSecond; };
    const auto announce = [&](const QString& file) { inSecond = file.endsWith("second.u"); };
    EXPECT_EQ(runSchemes(context, SchemeList::AverageLoads, announce), MethodOutcome::Stopped);
    expectPreviousResultWithoutItsRegime(FlowOutcome::Stopped);
}

TEST_F(MethodRuns, FailedPowerFlowKeepsThePreviousResult) {
    tables.uzl.edit(3).wp_load *= 100;
    // The outcome only says that the run came to its end; whether the power flow was solved is
    // read from kon.
    EXPECT_EQ(runAverageLoads(context, GraphShape::FromFillFactor), MethodOutcome::Finished);
    EXPECT_EQ(context.calculation.kon, FlowOutcome::Failed);
    expectPreviousResultWithoutItsRegime(FlowOutcome::Failed);
}

TEST_F(MethodRuns, SayHowManyHoursPartialTotalsCoverAndWhichFilesWereMissing) {
    // The same scheme for two stretches of the month is missing once.
    tables.comm_inf.edit(3).t_sr = 10.5;
    // 10 + 10.5 + 10.5 = 31 days, so the check of the days passes and the missing file is met
    // during the run.
    tables.comm_inf.append({.t_sr = 10.5, .sxema = folder.filePath("second.u"), .n_ras = 2});
    // A case consists of two files, and the absence of one is enough to skip its regime.
    QFile::remove(folder.filePath("second.v"));
    EXPECT_EQ(run(), MethodOutcome::Finished);
    const QString missing = '"' + QDir::toNativeSeparators(folder.filePath("second.v")) + '"';
    EXPECT_THAT(user.statuses, Contains("Не существует файла " + missing));
    // Only the first scheme counts: 10 x 24 = 240 of 744 hours. The file is named once, although
    // two rows refer to it.
    EXPECT_EQ(user.messages.last(),
              "Не все режимы рассчитаны: итоги охватывают 240 из 744 ч расчетного периода\nНе найден файл " +
                  missing);
    EXPECT_TRUE(user.previews.back().plainText().contains("240 из 744 ч"));
    // Partial totals are not scaled up to the month: they are the share of the hours covered, 10
    // of 31 days.
    EXPECT_NEAR(lossRow(tables).pot_sum, totalBefore * 10 / 31, 1e-9);

    // The period in the settings moves on to April without a new run. The report of the stored
    // losses must still name the month they were calculated for, along with the hours covered.
    changeSettings([](Settings& settings) { settings.mec_top = 4; });
    EXPECT_THAT(lastLosses(context).period.toStdString(),
                testing::AllOf(testing::HasSubstr("март"), testing::HasSubstr("240 из 744 ч")));
}

TEST_F(MethodRuns, RunWithoutAnyRegimeSaysSoAndKeepsThePreviousResult) {
    // One scheme loses its file and the other its name, so no power flow starts and the regime in
    // the tables stays too.
    QFile::remove(folder.filePath("first.u"));
    tables.comm_inf.edit(3).sxema.clear();
    run();
    EXPECT_TRUE(user.messages.last().contains("Ни один режим не рассчитан"));
    expectUntouched();
}

TEST_F(MethodRuns, RunWhosePowerFlowsAllFailSaysSoAndKeepsThePreviousResultWithoutItsRegime) {
    // With this setting neither scheme is solved. The flows were started, though, so the old
    // regime is gone while the old energies remain.
    context.options.piter_ur = 1;
    EXPECT_EQ(run(), MethodOutcome::Finished);
    EXPECT_TRUE(user.messages.last().contains("Ни один режим не рассчитан"));
    expectPreviousResultWithoutItsRegime(FlowOutcome::Failed);
}

// Regimes solved before the last power flow failed are the method's result, with their flows.
TEST_F(MethodRuns, RunWhoseLastPowerFlowFailsKeepsTheFlowsOfTheRegimesItSolved) {
    Network failing = lineAndTransformer();
    // Both the load of the regime and the energy are raised, so the case fails whichever of them
    // the method takes its loads from.
    for (Node& node : failing.nodes) {
        node.p_load *= 100;
        node.wp_load *= 100;
    }
    writeNetworkCase(folder.filePath("second.u"), failing);
    EXPECT_EQ(run(), MethodOutcome::Finished);
    EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Failed);
    EXPECT_TRUE(user.messages.last().contains("240 из 744 ч"));
    const Branch& line = branchesBefore.at(0);
    EXPECT_NEAR(tables.vtv[1].tok, line.tok, 1e-9) << "the regime of the first scheme is that of method 2";
    EXPECT_NEAR(tables.vtv[1].potok_p, line.potok_p, 1e-9);
    // The energy is new, not kept: the same regime as before, but booked for 10 of the 31 days.
    EXPECT_NEAR(tables.vtv[1].pot_w, line.pot_w * 10 / 31, 1e-6);
    // The flow table describes the last power flow, which failed, while the branches keep the
    // flows of the regime that was solved.
    EXPECT_TRUE(tables.potoki.isEmpty());
}

} // namespace
} // namespace tiz::tizoc
