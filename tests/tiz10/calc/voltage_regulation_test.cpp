/*
 * Checks the advice on bus voltage and transformer taps, and the share of low-voltage supply
 * outside the permitted band. Voltages are written straight into the sections of the example
 * feeder, so the expected levels follow without a load flow. u_reg then stores its results in the
 * centre and line rows and returns the report rows.
 */
#include "tiz10/calc/example_feeder.h"

#include "tiz10/calc/reports/regulation_report.h"
#include "tiz10/calc/voltage_regulation.h"

namespace tiz::tiz10 {
namespace {

using namespace testing;
using Regulation = ExampleFeeder;

/// Gives a transformer on its middle tap the bus levels that it would have without any tap, in % of nominal.
void setBareLevels(FeederSection& transformer, double atMaximum, double atMinimum) {
    // The middle tap adds 5.26 %, which the stored voltage has to include; 0.0038 is one per cent
    // of 0.38 kV. A bare level of 103 becomes 108.26 * 0.0038 = 0.4114.
    transformer.u_rab = (atMaximum + 5.26) * 0.0038;
    transformer.u_rmn = (atMinimum + 5.26) * 0.0038;
}

TEST_F(Regulation, NeedsACalculatedTransformer) {
    previewRegulation(context, centreKey);
    EXPECT_THAT(user.statuses, Contains("Нет информации для печати"));
    // Without transformer voltages the centre row must stay untouched.
    EXPECT_EQ(centre().ur_max, 0);

    calculate();
    previewRegulation(context, centreKey);
    EXPECT_EQ(user.previews.back().layout, "u_reg");
    EXPECT_THAT(user.previews.back().plainText(), AllOf(HasText("ТП 4"), HasText("TM- 630")));
}

TEST_F(Regulation, LiftsTheBestSubstationToTheLimitAndTapsTheOthers) {
    setBareLevels(section(1, 3), 103, 101);
    setBareLevels(section(2, 4), 98, 100);
    centre().dwp_sum = 10;
    feeder().ener04 = 40;
    addLine(tables, feederKey, {}, [](Line04& line) {
        // Ties the line to the substation at node 4, whose bare 98 and 100 become +3.26 % and
        // +5.26 % on the middle tap.
        line.nyzlk = 4;
        line.w_ras = 10;
        line.d_u04 = 16.52;
        line.k_min = line.k_zap;
    });

    const VoltageRegulation result = u_reg(context, centreKey).value();
    EXPECT_NEAR(centre().ur_max, 10.7, 1e-9);
    EXPECT_NEAR(centre().ur_min, 10.23, 1e-9);
    // Losses go inversely with the square of the voltage, weighted 0.7 for maximum and 0.3 for
    // minimum load. The higher bus voltage takes about 0.39 off the 10, hence a negative result.
    EXPECT_NEAR(result.ss_dw, 10 * (107.175 / (0.7 * 10.7 * 10.7 + 0.3 * 10.23 * 10.23) - 1), 1e-9);

    using enum RegulationRow::Kind;
    const auto kind = [](auto expected) { return Field(&RegulationRow::kind, expected); };
    ASSERT_THAT(result.rows, ElementsAre(kind(Substation), kind(Line), kind(Substation), kind(Feeder)));
    EXPECT_EQ(result.rows[0].recommendedTap, 1);
    EXPECT_EQ(result.rows[2].recommendedTap, 2);
    EXPECT_NEAR(result.rows[2].recommended.deviation.atMaximum, 2.7, 1e-9);

    // At maximum load the line starts at +3.26 % and leaves the band halfway; at minimum load it starts 0.26
    // % above it.
    const double outOfBand = 100 * (0.75 + 0.5 * 0.26 / 8.26) / 2;
    EXPECT_NEAR(tables.fid04[1].d_nk, outOfBand, 1e-9);
    // The line takes 10 of the feeder's 40 of low-voltage energy, so its 38.3 % weighs a quarter
    // in the feeder row, about 9.6 %.
    EXPECT_NEAR(result.rows[3].actual.outOfBand, outOfBand / 4, 1e-9);
}

TEST_F(Regulation, SchemeLineIsJudgedByItsNodeVoltages) {
    setBareLevels(section(2, 4), 95, 105);
    LineSection end = span(0, 1);
    end.p_a = 300;
    end.p_b = 100;
    end.u_raba = 190;
    end.u_rabb = end.u_rmna = end.u_rmnb = 220;
    addLine(tables, feederKey, {end}, [](Line04& line) { line.nyzlk = 4, line.k_zap = 1; });
    u_reg(context, centreKey);
    // Only phase A, at 190 V, is outside the band, and it carries 300 of the 400 of load: 75 %.
    EXPECT_NEAR(tables.fid04[1].d_nk, 75, 1e-9);
    EXPECT_NEAR(tables.fid04[1].d_nko, 0, 1e-9);
}

} // namespace
} // namespace tiz::tiz10
