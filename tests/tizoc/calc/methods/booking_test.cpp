/*
 * Checks the arithmetic that turns solved regimes into energies, with numbers worked out by hand
 * and no power flow. Month coefficients and hours give a set of weights for a regime. The weights
 * then turn power losses into rows of energies with subtotals, and branch flows into totals per
 * branch. Each test builds its own input, so they share no state and can run in any order.
 */
#include "shared/days_off.h"
#include "tizoc/calc/methods/branch_totals.h"
#include "tizoc/calc/methods/month_coefficients.h"
#include "tizoc/calc/methods/regime_energies.h"
#include "tizoc/calc/methods/regime_weights.h"
#include "tizoc/support/builders.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

TEST(MonthCoefficients, CountWeekendsAndHolidays) {
    EXPECT_EQ(daysOff(1, 2023), 12);
    // March 2023 has eight Saturdays and Sundays, so the ninth day off is a holiday on a weekday.
    EXPECT_EQ(daysOff(3, 2023), 9);
    EXPECT_EQ(daysOff(9, 2023), 9);
    EXPECT_EQ(daysOff(12, 2023), 11);
    EXPECT_EQ(daysOff(2, 2024), 8);
    EXPECT_NEAR(VDAY(3, 2023, 0.8), 1.039567, 1e-6);
    EXPECT_NEAR(TDAY(3, 2023, 0.8), 0.877574, 1e-6);
    EXPECT_NEAR(VDAY(13, 2023, 0.8), 1.040127, 1e-6);
    EXPECT_NEAR(TDAY(13, 2023, 0.8), 0.868844, 1e-6);
}

// The tx column is the hours times a method's factors. For 744 h and a fill factor of 0.8 the form
// factor is 0.333 / 0.8 + 0.667 = 1.08325; average loads give 744 x 1.03 x 1.08325 = 830.12,
// maximum losses 744 x 1.04 x 0.8² x 1.08325 = 536.43. A measured form factor below 1 counts as 1:
// 100 x 1.03 = 103.
TEST(RegimeWeights, AgreeWithHandArithmetic) {
    struct Case {
        const char* name;
        RegimeWeights actual;
        double tx, dxl, dxt, xx;
    };
    for (const Case& c : std::vector<Case>{
             {"maximum", maximumLossWeights(744, 0.8), 536.43, 0.2476, 0.2384, 0.04},
             {"maximum, 10 days", maximumLossWeights(240, 0.8), 173.04, 0.2476, 0.2384, 0.04},
             {"exact tau", exactTauWeights(100, 0.5, 0.9), 46.8, 0.1681, 0.1542, 0.04},
             {"average", averageLoadWeights(744, 0.8), 830.12, 0.1456, 0.1456, 0.04},
             {"average, 10 days", averageLoadWeights(240, 0.8), 267.78, 0.1456, 0.1456, 0.04},
             {"exact form factor", exactFormFactorWeights(100, 1.2, 1.05), 129.78, 0.108, 0.108, 0.04},
             {"measured", measuredFormFactorWeights(100, 1.2), 123.6, 0.1416, 0.1416, 0.04},
             {"measured 1.5", measuredFormFactorWeights(100, 1.5), 154.5, 0.16346, 0.16346, 0.04},
             {"measured below 1", measuredFormFactorWeights(100, 0.8), 103, 0.1249, 0.1249, 0.04},
             {"design hour", designHourWeights(30, 1.05), 32.13, 0.048, 0.048, 0.02},
             {"telemetry", telemetrySetWeights(0.5), 0.5, 0.01, 0.01, 0.01}}) {
        // All cases share one loop body, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.actual.tx, c.tx, 0.005);
        EXPECT_NEAR(c.actual.dxl, c.dxl, 5e-5);
        EXPECT_NEAR(c.actual.dxt, c.dxt, 5e-5);
        EXPECT_EQ(c.actual.xx, c.xx);
    }
}

TEST(RegimeEnergies, BuildClassRowsSubtotalsAndTheShareOfExtraLosses) {
    const std::vector<PowerLosses> powers{
        {.n_podr = 1,
         .n_unom = 2,
         .nazv = "А, 110 кВ",
         .pot_ppl = 1,
         .pot_pql = 2,
         .pot_pxx = 1,
         .pot_ql = 5,
         .gen_ql = 2,
         .p_per = 4,
         .p_nag = 50,
         .dp_bal = 1,
         .otp_bal = 7,
         .xxp_bal = 2},
        {.n_podr = 1, .n_unom = 3, .pot_ql = 9},
        {.n_podr = 1, .n_unom = 4, .pot_ppl = 4, .pot_piz = 3, .pot_kor = 0.1},
        {.n_podr = 2, .n_unom = 0, .p_nag = 5},
        {.n_podr = 1000, .n_unom = 8, .pot_ppl = 40},
        {.n_podr = 1001, .n_unom = 9, .p_nag = 60}};
    const RegimeWeights weights{.tx = 20, .bt = 10, .tp = 8, .dxl = 0.1, .dxt = 0.2, .xx = 0.8};

    const std::vector<EnergyLosses> rows = poteri(powers, weights, 100, [](int, int) { return 0.4; });

    QStringList keys;
    for (const EnergyLosses& row : rows)
        keys << row.nomer + (row.k_print ? "*" : "");
    // The key is the division followed by the voltage class, padded to five characters, and a star
    // marks rows with k_print set. Class 3 of division 1 has only reactive losses and gets no row.
    // Division 2 has a single row and no subtotal.
    ASSERT_EQ(keys.join('|'), "   12|   14|   19*|   20|10008|10009*|10019*");
    // Load losses (1 + 2) x 20 h, plus no-load losses 1 x 10 h.
    EXPECT_DOUBLE_EQ(rows[0].pot_sum, 60 + 10);
    EXPECT_DOUBLE_EQ(rows[0].pot_sum1, 10); // √(6² + 8²)
    // Reactive losses 5 x 20, less the charging power 2 x 10.
    EXPECT_DOUBLE_EQ(rows[0].potqsum, 100 - 20);
    EXPECT_DOUBLE_EQ(rows[0].sum_dp, 20 + 20);
    // Balance and load energies use the third weight: 7 x 8 here, 4 x 8 for sum_pg and 50 x 8 =
    // 400 for sum_pl.
    EXPECT_DOUBLE_EQ(rows[0].sum_otp, 56);
    EXPECT_DOUBLE_EQ(rows[0].sum_pg, 32);
    EXPECT_DOUBLE_EQ(rows[1].pot_kor1, 1); // never more than the corona losses themselves
    // Errors add up as squares, not as sums: 60 x 0.1 = 6 and 80 x 0.1 = 8 give 10.
    EXPECT_DOUBLE_EQ(rows[2].pot_ple1, 10);
    EXPECT_DOUBLE_EQ(rows[2].pot_sum1, std::sqrt(100 + 64 + 1 + 9));
    EXPECT_DOUBLE_EQ(rows[2].sum_pl, 400);
    EXPECT_DOUBLE_EQ(rows[2].sum_dp, 0);
    EXPECT_EQ(rows[5].n_unom, "Всего по сети");
    // The 70 of the first class is not in this total: the whole network is built from its own
    // rows, not by adding up the divisions.
    EXPECT_DOUBLE_EQ(rows[5].pot_sum, 4);
    EXPECT_TRUE(isInflowRow(rows[6]));
}

Branch solved(Branch branch, double flow, double losses, double charging = 0) {
    branch.potok_p = flow;
    branch.pot_p = losses;
    branch.gen_q = charging;
    return branch;
}

TEST(BranchTotals, KeepParallelBranchesAndFlowDirectionsApart) {
    // Branches 1-2 occur twice, so the ends alone don't identify one; the order among equal ends
    // decides.
    BranchTotals totals({line(1, 2), line(2, 3), line(1, 2)});
    Branch off = line(1, 2);
    off.otkl = 0;

    // Branch 2-3 is missing from this regime and 7-8 is unknown to the totals. The first must keep
    // empty results and the second must be ignored.
    totals.add({solved(line(1, 2), 5, 30, -700), solved(line(1, 2), 4, 20), solved(line(7, 8), 9, 9)},
               {.tx = 2, .bt = 1});
    // The switched-off branch still takes the first place among the two 1-2 branches, so the flow
    // of -6 goes to the second one.
    totals.add({off, solved(line(1, 2), -6, 50)}, {.tx = 20, .bt = 10});

    const std::vector<BranchResults>& results = totals.results();
    EXPECT_EQ(results[0],
              (BranchResults{
                  .potok_p = 5, .potokwp = 5, .pot_p = 30, .pot_qx = -700, .pot_w = 60, .pot_wqx = -700}));
    EXPECT_EQ(results[1], BranchResults{});
    // The reverse flow is booked apart, as 6 x 10 = 60, while the losses of both directions add
    // up: 20 x 2 + 50 x 20 = 1040.
    EXPECT_EQ(results[2],
              (BranchResults{
                  .potok_p = 4, .potok_pm = 6, .potokwp = 4, .potokwpm = 60, .pot_p = 50, .pot_w = 1040}));
}

} // namespace
} // namespace tiz::tizoc
