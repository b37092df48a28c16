/*
 * These tests take telemetry sets, rows of measured consumption and boundary powers, along two
 * paths. One groups the sets into regimes by flow direction and writes a case file and a scheme
 * record for each; the other computes the sets one after another in the hourly method. Both depend
 * on context.calculation.time1, the hours that one set stands for. The tests also cover the
 * filling of missing values and what a refused or stopped run leaves behind.
 */
#include "platform/base/files.h"
#include "tizoc/calc/methods/scheme_methods.h"
#include "tizoc/calc/telemetry/case_files.h"
#include "tizoc/calc/telemetry/hourly_method.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

#include <QDir>

namespace tiz::tizoc {
namespace {

class Telemetry : public testing::Test, protected MarchFolder {
protected:
    // Qt matches the filter without regard to case and sorts by name, so an old file in capitals
    // would show up here too.
    QStringList caseFiles() const { return QDir(folder.path()).entryList({"ti_*.u"}); }
    MethodOutcome runHourly() {
        return runHourlyTelemetry(context, [](const HourlyProgress&) {});
    }
};

TEST(DirectionRegimes, ListEveryPatternOnceByItsNumberOfOutflows) {
    // The 64 sets stand for 2^6 sign patterns: bit k of the index makes point k flow out. Set 5,
    // binary 101, has points 0 and 2 negative.
    std::vector<TelemetrySet> sets(64, {.p_fakt = 1});
    for (size_t set = 0; set < sets.size(); ++set)
        for (size_t point = 0; point < boundaryNodeCount; ++point)
            sets[set].p[point] = set >> point & 1 ? -1 : 1;

    const std::vector<TelemetryRegime> regimes = *directionRegimes(sets, {1, 2, 3, 4, 5, 6}, 1);
    QStringList names;
    for (const TelemetryRegime& regime : regimes)
        names << directionLetters(regime);
    // removeDuplicates returns how many names it took out, so zero together with 64 names proves
    // that no pattern is missing or repeated.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(names.size(), 64);
    // Compares just the count of the letter O, so patterns with equally many outflows may stand in
    // either order.
    EXPECT_TRUE(std::ranges::is_sorted(names, {}, [](const QString& name) { return name.count('O'); }));
}

TEST_F(Telemetry, PreparationReplacesRegimesCasesAndSchemeRecords) {
    // The first name only resembles a regime case and has to survive; the second is a real one
    // from an earlier preparation and has to go.
    replaceFiles({{folder.filePath("ti_2023.u"), "mine"}, {folder.filePath("TI_OOOOOO.U"), "old"}});
    tables.comm_inf.edit(settingsRecord).n_ras = 6;
    tables.comm_inf.append({.n_ras = 6});
    // Two points are assigned, so the third power belongs to no node. It is -5 in the second set
    // and 5 in the third, yet both must land in the same regime.
    tables.nabor_ti.replaceAll({{.p_fakt = 8, .p = {-4, 0, 5}, .q = {-1}},
                                {.p_fakt = 1, .p = {0, 0, -5}, .q = {1}},
                                {.p_fakt = 3, .p = {6, 0, 5}, .q = {3}}});
    context.calculation.time1 = 0.5;
    prepareTelemetryCases(context, {2, 1});

    EXPECT_EQ(caseFiles(), QStringList({"ti_2023.u", "ti_ONNNNN.u", "ti_PNNNNN.u"}));
    // The P regime joins the second and third sets: 2 x 0.5 h = 1 h, mean consumption (1 + 3) / 2
    // = 2. The mean of the three sets is 4, hence 500 and, for the O regime with 8, 2000
    // thousandths. The form factor is (1 + 9) / 2 / 2^2 = 1.25.
    EXPECT_EQ(tables.comm_inf.rows(schemeRecords(tables, SchemeList::TelemetryRegimes)),
              (std::vector<Settings>{
                  {.nom_god = 500, .t_sr = 1, .sxema = "ti_PNNNNN.u", .n_ras = 6, .k_for = 1.25},
                  {.nom_god = 2000, .t_sr = 0.5, .sxema = "ti_ONNNNN.u", .n_ras = 6, .k_for = 1}}));
    // The settings record shares the table with the scheme records and must not be replaced along
    // with them.
    EXPECT_EQ(tables.comm_inf[settingsRecord].nom_god, 2023);
    const std::vector<Node> nodes = readNetworkCase(folder.filePath("ti_PNNNNN.u")).nodes;
    // Node 2 is the first point and gets the means of its regime: (0 + 6) / 2 = 3 and (1 + 3) / 2
    // = 2.
    EXPECT_DOUBLE_EQ(nodes[1].p_gen, 3);
    EXPECT_DOUBLE_EQ(nodes[1].q_gen, 2);
    // The load follows the regime's share: 0.5 x 20 MW, and 0.5 x 14880 MWh for the energy.
    EXPECT_DOUBLE_EQ(nodes[2].p_load, 10);
    EXPECT_DOUBLE_EQ(nodes[2].wp_load, 7440);
}

TEST_F(Telemetry, RefusedPreparationChangesNothing) {
    tables.nabor_ti.replaceAll(constantSets(2, 10));
    // Leaves a valid result of two sets in one regime; the two refusals that follow must not
    // disturb it.
    prepareTelemetryCases(context, {2});
    prepareTelemetryCases(context, {0, 2});
    EXPECT_EQ(user.statuses, QStringList("Первый узел не может быть нулевым"));
    // Brings the total consumption to 10 + 10 - 20 = 0, which can't serve as a base for shares.
    tables.nabor_ti.append({.p_fakt = -20, .p = {-1}});
    prepareTelemetryCases(context, {2});
    EXPECT_EQ(user.messages.last(), noConsumptionMessage);

    EXPECT_EQ(caseFiles(), QStringList("ti_NNNNNN.u"));
    EXPECT_EQ(tables.peretok.count(), 1);
    EXPECT_EQ(listedDuration(tables, SchemeList::TelemetryRegimes), 2);
}

TEST_F(Telemetry, FillsTakeTheGraphsHourAndTheCommonTangent) {
    LoadGraph graph{.n_gr = 50};
    graph.stup[0] = 0.5;
    graph.stup[23] = 0.7;
    tables.tip_gr.append(graph);
    // The first two times fall in hours 1 and 24 of the graph. The other three name no hour that
    // can be used, so their consumption stays at 1.
    for (const char* time : {"00:30", "23:30", "24:00", "12", ":30"})
        tables.nabor_ti.append({.time = time, .p_fakt = 1, .p = {-10, 10}, .q = {0, 1}});
    // Graph 51 is not in the table, so the first fill ends with a status; the second uses graph
    // 50.
    context.calculation.n_tipgr = 51;
    fillConsumptionFromGraph(context);
    EXPECT_EQ(user.statuses, QStringList("Не найден заданный типовой график"));
    context.calculation.n_tipgr = 50;
    fillConsumptionFromGraph(context);
    context.options.ptg = 0.5;
    fillMissingReactivePowers(context);

    std::vector<double> consumption;
    for (const TelemetrySet& set : tables.nabor_ti)
        consumption.push_back(set.p_fakt);
    EXPECT_THAT(consumption, testing::ElementsAre(50, 70, 1, 1, 1));
    // A zero reactive power becomes 0.5 x -10 with the sign of the active one; the 1 at the second
    // point was measured and stays.
    EXPECT_EQ(tables.nabor_ti[1].q[0], -5);
    EXPECT_EQ(tables.nabor_ti[1].q[1], 1);
}

TEST_F(Telemetry, SetGivesThePointsPowersTheVoltageAndTheLoadLevel) {
    tables.nabor_ti.replaceAll({{.p_fakt = 30}, {.p_fakt = 10, .u_fakt = 118, .p = {9, 4}, .q = {9, 2}}});
    // Assigns node 2 to the second point only. The 9s of the first point therefore go nowhere, and
    // node 2 generates 4.
    registers::telemetryPoints.set(tables.name_r, 2, 2);
    // Two sets of 372 h fill the 744 h of March, as the method requires.
    context.calculation.time1 = 372;
    runHourly();
    EXPECT_EQ(tables.tmpuzl[1].umod, 118);
    EXPECT_EQ(tables.tmpuzl[2].p_gen, 4);
    // The working copy keeps the last set: 20 MW x 10 / 20, where 20 is the mean of 30 and 10.
    EXPECT_DOUBLE_EQ(tables.tmpuzl[3].p_load, 10);
    EXPECT_NEAR(lossRow(tables).sum_pl, 14880, 1e-6);

    tables.nabor_ti.edit(2).u_fakt = 127;
    context.calculation.pfromw = false;
    runHourly();
    // A measured voltage of 127 is not taken over and the node keeps its own 115.
    EXPECT_EQ(tables.tmpuzl[1].umod, 115);
    // With pfromw off the load is scaled against 30 instead of the mean: 20 x 10 / 30.
    EXPECT_DOUBLE_EQ(tables.tmpuzl[3].p_load, 20.0 / 3);
}

TEST_F(Telemetry, HourlyMethodRefusesSetsThatCannotStandForTheMonth) {
    tables.nabor_ti.replaceAll(constantSets(745, 20));
    proposeInterval(context);
    // 745 sets are too many for whole hours, so half an hour is proposed. That covers 372.5 h of
    // 744, and the run is refused.
    EXPECT_EQ(context.calculation.time1, 0.5);
    EXPECT_EQ(runHourly(), MethodOutcome::Refused);

    // 1488 half hours fit the month exactly, which leaves the zero consumption as the reason to
    // refuse.
    tables.nabor_ti.replaceAll(constantSets(1488, 0));
    EXPECT_EQ(runHourly(), MethodOutcome::Refused);

    tables.nabor_ti.replaceAll(constantSets(1488, 20));
    registers::telemetryPoints.set(tables.name_r, 20, 77);
    EXPECT_EQ(runHourly(), MethodOutcome::Refused);

    EXPECT_EQ(user.statuses, QStringList({"Не совпадает расчетный период и количество замеров",
                                          "Узел 77 не найден в списке узлов"}));
    EXPECT_EQ(user.messages, QStringList(noConsumptionMessage));
}

TEST_F(Telemetry, StoppedHourlyRunTotalsTheSetsSoFarAndSaysSo) {
    tables.nabor_ti.replaceAll(constantSets(744, 20));
    int current = 0;
    // The progress callback writes current and the stop check reads it, so the run ends at set 101
    // with 100 sets done: 100 h x 20 MW = 2000 MWh.
    user.stopWhen = [&] { return current == 101; };
    runHourlyTelemetry(context, [&](const HourlyProgress& progress) { current = progress.set; });

    EXPECT_NEAR(lossRow(tables).sum_pl, 2000, 1e-6);
    EXPECT_TRUE(user.messages.last().contains("100 из 744 ч"));
    // The viewers show neither the stopped set nor the one before it as the last power flow.
    EXPECT_EQ(lastFlowOutcome(tables), FlowOutcome::Stopped);
    EXPECT_TRUE(tables.tmpuzl.isEmpty());
    EXPECT_TRUE(tables.poteri.isEmpty());
}

} // namespace
} // namespace tiz::tizoc
