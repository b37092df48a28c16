/*
 * Checks the cells that the result sheets get from prepared loss rows and branches. Tests on the
 * fixture fill an empty sheet through one of the x_ functions and read it back by row and column,
 * and the March settings of the context supply the 744 hours that turn energies into powers. The
 * inputs are small, distinct numbers, so an expected cell shows which fields went into it. The
 * branch duty test calls the loading and voltage drop functions directly, without a sheet.
 */
#include "support/printers.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/results/branch_duty.h"
#include "tizoc/results/sheets/branch_sheet.h"
#include "tizoc/results/sheets/energy_sheets.h"
#include "tizoc/results/sheets/power_sheet.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::tizoc {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

struct Sheets : testing::Test, MarchFolder {
    // The length of `expected` decides how many cells are read from `first` rightwards; cells
    // beyond them are not checked.
    void expectRow(int row, ColumnRef first, const std::vector<double>& expected) const {
        std::vector<double> found;
        for (int column = first.number; found.size() < expected.size(); ++column)
            found.push_back(sheet.value(row, column).number());
        EXPECT_THAT(found, Pointwise(DoubleNear(1e-9), expected)) << "row " << row;
    }

    Sheet sheet{"sheet"};
};

// A district subtotal and the inflow row, which carries supply only. In the subtotal the loss
// fields ending in 1 are the distances from the mean to its bounds.
PeriodLosses subtotalAndInflow() {
    return {{{.nomer = "   19",
              .pot_ple = 10,
              .pot_ple1 = 11,
              .pot_pte = 20,
              .pot_pte1 = 2,
              .pot_pxx = 30,
              .pot_pxx1 = 3,
              .pot_piz = 1.2344,
              .pot_kor = 40,
              .pot_kor1 = 4,
              .pot_sum = 101.24,
              .pot_sum1 = 5,
              .potqsum = 60,
              .sum_pl = 1000,
              .sum_ql = 500,
              .sum_pg = 70.01,
              .sum_qg = 8,
              .sum_dp = 1,
              .sum_dq = 2,
              .sum_otp = 3,
              .sum_otq = 4,
              .k_print = true},
             {.nomer = "10019", .sum_pl = 900}},
            "период"};
}

TEST_F(Sheets, FullFormHasBoundsAndOnlySupplyInTheInflowRow) {
    x_pf(sheet, context, subtotalAndInflow());
    // Three columns for each loss: lower bound, mean, upper bound, as in 10 - 11, 10, 10 + 11.
    // pot_piz has no such distance and gets 10 % either way, with rounded bounds: 1.2344 gives
    // 1.111 and 1.358.
    expectRow(8, "B",
              {-1, 10, 21, 18, 20, 22, 27, 30, 33, 36, 40, 44, 1.111, 1.2344, 1.358, 96.24, 101.24, 106.24});
    // 1000 + 101.24 + 1 + 3 = 1105.24 is shown as 1105.2, and with sum_pg 70.01 added, 1175.25 is
    // shown as 1175.3. The reactive side is 500 + 60 + 2 + 4 = 566, and 574 with sum_qg.
    expectRow(8, "T", {1175.3, 574, 1105.2, 566, 70.01, 8});
    EXPECT_TRUE(sheet.style(8, "Y").bold && sheet.style(8, "Y").fill);
    EXPECT_TRUE(sheet.value(9, "R").isEmpty());
    expectRow(9, "T", {900});
    EXPECT_THAT(sheet.value(10, "A").text(), HasText("Дата расчета"));
}

TEST_F(Sheets, ShortFormHasTheRoundedMeans) {
    x_sf(sheet, context, subtotalAndInflow());
    // Here pot_piz itself is rounded, from 1.2344 to 1.234; the full form keeps it as it is.
    expectRow(8, "B", {10, 20, 30, 40, 1.234, 101.24, 1175.3, 574, 1105.2, 566, 70.01, 8});
}

TEST_F(Sheets, PowerLossesAreSummedByDistrictWithTheExtraLossesAsPowers) {
    PowerLosses row{.n_podr = 1,
                    .nazv = "Север",
                    .pot_ppl = 1,
                    .pot_pql = 0.1,
                    .pot_ppt = 2,
                    .pot_pqt = 0.2,
                    .pot_pxx = 0.004,
                    .pot_piz = 9,
                    .pot_ql = 3,
                    .pot_qt = 4,
                    .pot_qxx = 5,
                    .gen_ql = 6,
                    .pot_kor = 0.5,
                    .p_nag = 70,
                    .q_nag = 30};
    tables.poteri.replaceAll({row, row});
    row.n_podr = 1000;
    tables.poteri.appendAll(
        {row, {.n_podr = 1000, .n_unom = 8, .pot_ppl = 744}, {.n_podr = 1001, .p_nag = 99}});
    x_mf(sheet, context);

    // The total 3.804 is 3.3 + 0.004 + 0.5, so pot_piz, the 9 before it, stays out. The reactive
    // total is 7 + 5 - 6 = 6, since gen_ql is subtracted.
    expectRow(8, "B", {1.1, 2.2, 3.3, 7, 0.004, 5, 6, 0.5, 9, 3.804, 6, 70, 30});
    // Twice the row above, with the total 7.608 rounded to 7.61.
    expectRow(10, "B", {2.2, 4.4, 6.6, 14, 0.008, 10, 12, 1, 18, 7.61, 12, 140, 60});
    // The extra losses come as energy: 744 over the 744 hours of March is a power of 1.
    expectRow(12, "B", {1, 0, 1});
    // 3.804 of the system row and 1 of extra losses give 4.804, shown as 4.8. The load stays 70,
    // so the 99 of row 1001 is not added.
    expectRow(13, "K", {4.8, 6, 70});
    EXPECT_EQ(sheet.value(10, "A").text(), " Bсего по району");
    EXPECT_EQ(sheet.value(13, "A").text(), " Bсего по cистеме");
    EXPECT_EQ(sheet.lastRow(), 14);
}

TEST_F(Sheets, SystemTotalOfOneDistrictAddsTheExtraLossesToItsOwn) {
    // No row holds the system's own losses here, so the total starts from the district's 2 and
    // adds 744 / 744 = 1.
    tables.poteri.replaceAll(
        {{.n_podr = 1, .pot_ppl = 2, .p_nag = 70}, {.n_podr = 1000, .n_unom = 8, .pot_ppl = 744}});
    x_mf(sheet, context);
    expectRow(9, "K", {2, 0, 70});
    expectRow(11, "K", {3, 0, 70});
}

TEST(BranchDuty, FlowTowardsTheStartCountsToo) {
    Branch fedFromFarEnd = transformer(1, 2, 0.1, 5, 60.5);
    // potok_pm is the flow towards the start. At 12.1 it outweighs the 1 of potok_p and decides
    // the loading.
    fedFromFarEnd.potok_pm = 12.1;
    fedFromFarEnd.potok_p = 1;
    EXPECT_NEAR(loadingOf(fedFromFarEnd), 1, 1e-9); // 5 ohm at 110 kV suggest 12100 kVA
    fedFromFarEnd.potok_q = 10;
    // The reverse flow counts as negative: (-12.1 * 5 + 10 * 60.5) / 110² is 4.5 %.
    EXPECT_NEAR(voltageDropOf(fedFromFarEnd), 4.5, 1e-9);
    // Without a resistance no rating can be derived, and the loading is 0 instead of a division by
    // zero.
    fedFromFarEnd.r_vet = 0;
    EXPECT_EQ(loadingOf(fedFromFarEnd), 0);
}

TEST_F(Sheets, BranchMarksReplaceOneAnother) {
    const auto lineWith = [](double current, double percentDrop, int otkl = 1) {
        // With 121 ohm at 110 kV, a flow of P MW drops 121 * P / 110², which is exactly P %.
        Branch branch = line(1, 2, 121);
        branch.s_prov = 100;
        branch.tok = current;
        branch.potok_p = percentDrop;
        branch.otkl = otkl;
        branch.pot_w = 1500;
        branch.potokwp = 12.34567;
        return branch;
    };
    Branch foreign = transformer(1, 2, 0.1);
    foreign.n_r = 99;
    setNetwork({{},
                {lineWith(175, 5), lineWith(176, 0), lineWith(251, 0), lineWith(300, 6), lineWith(300, 0, 0),
                 lineWith(0, 11, 0), foreign}});
    x_plin(sheet, context);

    std::vector<std::optional<Rgb>> fills;
    for (int row = 7; row <= 13; ++row)
        fills.push_back(sheet.style(row, "X").fill);
    // A later mark covers an earlier one, in the order current, out of service, voltage drop. A
    // current of 300 alone would be red, but a 6 % drop makes it yellow and being out of service
    // makes it grey; an 11 % drop turns even a grey row red. The limits themselves, 175 and 5 %,
    // leave a row unmarked.
    EXPECT_THAT(fills, ElementsAre(std::nullopt, palette::yellow, palette::red, palette::yellow,
                                   Rgb{220, 220, 220}, palette::red, Rgb{250, 240, 230}));
    EXPECT_EQ(sheet.value(11, "C").text(), " -откл");
    EXPECT_TRUE(sheet.style(13, "A").italic);
    EXPECT_EQ(sheet.value(7, "F").number(), 12.34567);
    EXPECT_EQ(sheet.style(7, "F").format, ""); // energies keep the general format
    EXPECT_EQ(sheet.style(7, "J").format, "0.000");
    // Six lines of 1500, each shown as 1.5; the ones out of service count too.
    expectRow(14, "J", {9});
    // The 11 is the largest drop in the rows, not their sum.
    expectRow(14, "V", {11, 120});
}

} // namespace

} // namespace tiz::tizoc
