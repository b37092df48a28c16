#include "flow_case.h"
#include "support/printers.h"
#include "tizoc/calc/flow/loss_rows.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

using testing::Contains;

QStringList captions(const FlowResult& result) {
    QStringList list;
    for (const PowerLosses& row : result.poteri)
        list << row.nazv;
    return list;
}

// The substation solved exactly, apart from this program, by sweeping its chain until the voltages no longer
// changed: U2 = 111.0230 kV, U3 = 9.9583 kV; line losses 0.44293 MW, transformer losses 0.11376 MW and
// 2.5027 Mvar. A run stops once the largest P mismatch and the largest Q mismatch add up to less than
// 0.05: it has then solved the substation with loads at nodes 2 and 3 that are up to 0.05 MW or Mvar off.
// Solved so, in each of the eight ways, U2 moves by up to 0.020 kV, U3 by 0.005 kV, the line losses by
// 0.004 MW and the transformer losses by 0.0005 MW and 0.011 Mvar; the power of a shunt, G or B times U²,
// by 2 G or B U x 0.020.
constexpr double exactU2 = 111.0230, exactU3 = 9.9583;
constexpr double toleranceU2 = 0.02, toleranceU3 = 0.005;

TEST(FlowResults, ASubstationSolvedExactly) {
    FlowCase c = substation();
    c.branches[0].g_vet = 1;
    const FlowResult result = c.solve();
    EXPECT_EQ(result.steps, 2);
    EXPECT_NEAR(result.nodes[1].umod, exactU2, toleranceU2);
    EXPECT_NEAR(result.nodes[2].umod, exactU3, toleranceU3);
    EXPECT_EQ(result.log.last(), "Поступление от бал. узлов №№, 1 =     20.6 МВт");
    EXPECT_NEAR(result.nodes[0].wp_gen, result.nodes[0].p_gen * 744, 1e-9);

    const double u1 = 115 * 115e-6, u2 = exactU2 * exactU2 * 1e-6; // MW per µS
    const PowerLosses& row = lossRow(result, "Север, 110 кВ");
    EXPECT_NEAR(row.pot_ppt + row.pot_pqt, 0.11376, 0.0005);
    EXPECT_NEAR(row.pot_qt, 2.5027, 0.011);
    EXPECT_NEAR(row.pot_ppl + row.pot_pql, 0.44293, 0.004);
    EXPECT_NEAR(row.pot_pxx, 2 * u2, 1e-5);
    EXPECT_NEAR(row.pot_qxx, 12 * u2, 1e-4);
    EXPECT_NEAR(row.pot_piz, (u1 + u2) / 2, 1e-5);
    EXPECT_NEAR(row.gen_ql, 130 * (u1 + u2) / 2, 1e-3);
    EXPECT_EQ(row.p_nag, 20) << "a 10 kV load belongs to the class that feeds it";

    const PowerLosses& inflow = lossRow(result, "Поступление от бал. узлов");
    EXPECT_NEAR(inflow.p_nag, 20 + loadLosses(row) + row.pot_pxx, 0.05);
    EXPECT_NEAR(inflow.q_nag, 10 + row.pot_ql + row.pot_qt + row.pot_qxx - row.gen_ql, 0.05);

    const BranchEndFlow& atLoad = result.potoki.back();
    EXPECT_EQ(atLoad.namev, "Узел 2");
    EXPECT_NEAR(atLoad.potok_p, -20, 0.05);
    EXPECT_NEAR(atLoad.tok, std::sqrt(500 / 3.0) / exactU3 * 1000, 3);
    EXPECT_NEAR(atLoad.d_u, (20 * 2.5 + 10 * 55) / 121.0, 0.02);
}

TEST(FlowResults, ATransformerEnteredLowSideFirstIsTheSameTransformer) {
    FlowCase c = substation();
    const FlowResult straight = c.solve();
    std::swap(c.branches[1].nvn, c.branches[1].nvk);
    c.branches[1].kt1 = 1 / 0.095;
    const FlowResult reversed = c.solve();
    EXPECT_NEAR(reversed.nodes[2].umod, straight.nodes[2].umod, 1e-9);
    EXPECT_NEAR(reversed.branches[1].potok_p, -20, 0.05);
    EXPECT_NEAR(reversed.branches[1].gen_p, 2 * exactU2 * exactU2 * 1e-3, 0.01);
    EXPECT_NEAR(reversed.branches[1].gen_q, straight.branches[1].gen_q, 1e-9);
}

TEST(FlowResults, MarkedDistrictsAndExtraLossesDecideTheRows) {
    FlowCase c = substation();
    c.addNode(10.5, 0.1).n_r = 0;
    c.addBranch(3, 4, 1, 1).n_r = 0;
    const QString inflow = "Поступление от бал. узлов";
    EXPECT_EQ(captions(c.solve()), QStringList({"Север, 110 кВ", inflow}));

    c.settings.extraLosses.noLoad = 7;
    EXPECT_EQ(captions(c.solve()),
              QStringList({"Север, 110 кВ", "В целом, 110 кВ", "Дополнительные потери", inflow}));

    c.settings.extraLosses = {};
    c.settings.districts = {{1, ""}, {999, "Соседи"}};
    EXPECT_EQ(captions(c.solve()), QStringList({"Район 1, 110 кВ", "Чужие сети,  35 кВ", "В целом,  35 кВ",
                                                "В целом, 110 кВ", inflow}));
}

TEST(FlowResults, FlaggedBranchesAndNegativeGenerationEnterTheBalance) {
    FlowCase c = substation();
    c.branches[1].sotp = c.branches[1].spot = true;
    c.branches[1].uotp = "110";
    c.nodes[1].p_gen = -3;
    c.nodes[1].q_gen = -1;
    const FlowResult result = c.solve();
    const PowerLosses& row = lossRow(result, "Север, 110 кВ");
    EXPECT_NEAR(row.otp_bal, 20, 0.05);
    EXPECT_NEAR(row.otq_bal, 10, 0.05);
    EXPECT_NEAR(row.dp_bal, row.pot_ppt + row.pot_pqt, 1e-9);
    EXPECT_EQ(std::pair(row.p_per, row.q_per), std::pair(3.0, 1.0));
}

TEST(FlowResults, OverloadsAreLogged) {
    FlowCase c = oneLine({});
    c.branches[0].s_prov = 25; // 12 MW at 114 kV are 61 A
    c.addNode(110);
    c.addNode(10.5, 12);
    c.addBranch(2, 3, 0, 0, 1).s_prov = 10000;
    c.addBranch(3, 4, 0, 1, 0.095);
    const FlowResult result = c.solve();
    EXPECT_TRUE(result.overloaded);
    EXPECT_THAT(result.log, Contains("*** Плотность тока в линии 1 - 2 составляет   2.4 А/мм2"));
    EXPECT_THAT(result.log, Contains("*** Трансформатор 3 - 4 перегружен на    20 %"));
}

} // namespace
} // namespace tiz::tizoc
