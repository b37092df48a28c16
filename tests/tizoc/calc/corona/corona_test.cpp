/*
 * Checks corona losses from a single group of lines up to the power flow. The first tests give
 * groups and conditions directly to CoronaLosses and compare losses, refusals and bookings by
 * district and voltage class. The last one works through the tables and settings of a folder,
 * where the month and its share of the year come from. Most expected values start from one basic
 * group that loses 133 thousand kWh in the month.
 */
#include "support/printers.h"
#include "tizoc/calc/corona/corona_groups.h"
#include "tizoc/calc/corona/corona_report.h"
#include "tizoc/calc/corona/corona_run.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tiz::tizoc {
namespace {

using Change = std::function<void(CoronaGroup&)>;

/// 100 km of "220ст" in four lines of district 1. In region 4 its norm is 1330 thousand kWh a year.
CoronaGroup group(const Change& change = [](CoronaGroup&) {}) {
    CoronaGroup group = newCoronaGroup();
    group.l_sum = 100;
    group.n_lin = 4;
    group.n_r = 1;
    // Applied last, so a case can override any value set above.
    change(group);
    return group;
}

// The norm of 1330 for the year times 0.1 gives 133 for this month; its 30 days make 720 hours.
constexpr CoronaConditions month{.days = 30, .shareOfYear = 0.1, .region = 4};

TEST(Corona, LossesOfAGroup) {
    // Each case holds the change, the losses and the relative uncertainty. 242 kV is 1.1 of
    // nominal and raises the losses 1.8568 times. Six days of outage out of 30 leave 0.8 of them,
    // and 31 days leave zero, not a negative loss. With weather shares given, the remaining 65 %
    // is taken as fair weather: the four terms add up to 1.86 kW per km, and 100 km over 720 hours
    // make 133.92.
    const std::vector<std::tuple<Change, double, double>> cases{
        {[](CoronaGroup&) {}, 133, 0.25},
        {[](CoronaGroup& g) { g.urab = 242; }, 133 * 1.8568, 0.25},
        {[](CoronaGroup& g) { g.urab = 187; }, 0, 0}, // the voltage factor would be negative
        {[](CoronaGroup& g) { g.s_faz = 600, g.otkl = 6; }, 133 * 0.5 * 0.8, 0.25},
        {[](CoronaGroup& g) { g.otkl = 31; }, 0, 0},
        {[](CoronaGroup& g) { g.konstr = 0; }, 0.72 * 100 * 0.1 * 120 / 300, 0.25},
        {[](CoronaGroup& g) { g.w_d = 10, g.w_s = 20, g.w_i = 5; }, (0.195 + 0.54 + 0.3 + 0.825) * 72, 0.15},
    };
    for (const auto& [change, losses, relativeUncertainty] : cases) {
        // Kept by value, because the CoronaLosses it comes from is gone at the end of the
        // statement.
        const CoronaGroup result = CoronaLosses({group(change)}, month).groups()[0];
        EXPECT_NEAR(result.d_w, losses, 1e-9);
        EXPECT_NEAR(result.d_w1, losses * relativeUncertainty, 1e-9);
        EXPECT_EQ(result.name, "");
    }
}

TEST(Corona, AGroupThatCannotBeCalculatedSaysWhy) {
    const std::vector<std::pair<Change, QString>> cases{
        {[](CoronaGroup& g) { g.urab = 69; }, "Низкое напряжение"},
        {[](CoronaGroup& g) { g.n_lin = 0; }, "Нулевое кол-во линий"},
        {[](CoronaGroup& g) { g.s_faz = 0.5; }, "Нулевое сечение фазы"},
        {[](CoronaGroup& g) { g.n_lin = -1; }, "Отрицательное кол-во линий"},
        {[](CoronaGroup& g) { g.konstr = 17; }, "Неизвестная конструкция"},
        {[](CoronaGroup& g) { g.n_r = 1000; }, "Номер района больше 999"},
        {[](CoronaGroup& g) { g.w_d = g.w_s = 51; }, "Доли погоды вне 0..100 %"},
        {[](CoronaGroup&) {}, "Район по погоде вне 1..7"},
    };
    // Region 8 is wrong in every case here, yet the first seven report the group's own error, so
    // that one takes precedence. A refused group also adds no length to the total.
    for (const auto& [change, reason] : cases) {
        const CoronaLosses corona({group(change)}, {.days = 30, .region = 8});
        EXPECT_EQ(corona.groups()[0].name, reason);
        EXPECT_EQ(corona.total().length, 0);
    }
    // With a weather share given, the region is not needed, and the same region 8 no longer stops
    // the calculation.
    EXPECT_GT(
        CoronaLosses({group([](CoronaGroup& g) { g.w_d = 1; })}, {.days = 30, .region = 8}).total().losses,
        0);
}

TEST(Corona, IsBookedByDistrictAndClass) {
    const CoronaLosses corona({group(), group([](CoronaGroup& g) { g.urab = 260, g.n_r = 0; }),
                               group([](CoronaGroup& g) { g.urab = 154; })},
                              month);
    constexpr int class150 = 3, class220 = 4;
    // Thousand kWh over the 720 hours of the month give the mean power in MW.
    const double power = 133.0 / 720;
    EXPECT_NEAR(corona.power(1, class220), power, 1e-9);
    EXPECT_NEAR(corona.power(1, class150), power, 1e-9);
    // The group of 260 kV has district 0 and is booked under 99, in the 220 kV class.
    EXPECT_NEAR(corona.power(99, class220), power, 1e-9);
    // District 1000 takes in both groups of the class. Their uncertainties add as squares, so two
    // equal ones give the square root of 2, not 2.
    EXPECT_NEAR(corona.uncertainty(1000, class220), power * 0.25 * std::sqrt(2), 1e-9);
    EXPECT_NEAR(corona.byVoltage().at(220).losses, 133, 1e-9);
    EXPECT_NEAR(corona.total().losses, 3 * 133, 1e-9);
}

TEST(Corona, TakesTheMonthsShareAndEntersThePowerFlowOnlyWhenCounted) {
    TestFolder work;
    work.setNetwork({{balancingNode(1), loadNode(2)}, {line(1, 2, 1, 1)}});
    work.tables.korona.replaceAll({group()});
    // Period 13 is the whole year and takes the full norm, whatever share March has. A March share
    // of 0 gives way to a built-in 8 %: 1330 * 0.08 = 106.4. The case with share 10 has to stay
    // last, since the report and the power flow below expect its 133.
    for (const auto& [period, share, losses] : {std::tuple{13, 10, 1330.0}, {3, 0, 106.4}, {3, 10, 133.0}}) {
        work.changeSettings(
            [month = period](Settings& settings) { settings.mec_top = month, settings.nrn = 4; });
        registers::coronaShares.set(work.tables.name_r, 3, share);
        EXPECT_NEAR(korona(work.context).total().losses, losses, 1e-9);
    }
    EXPECT_TRUE(coronaReport(work.context, korona(work.context))
                    .plainText()
                    .contains("Всего по 220 кВ | 100.0 | 4 | 133.000 | 33.250"));

    // Searches afresh at each call, since the losses table differs after each run of the power
    // flow.
    const auto coronaRow = [&] {
        return work.tables.poteri.firstWhere([](auto& row) { return row.pot_kor != 0; });
    };
    UR(work.context);
    EXPECT_EQ(coronaRow(), noRow);
    work.context.calculation.ras_kor = true;
    UR(work.context);
    // March has 31 * 24 = 744 hours, unlike the 720 of the tests above.
    EXPECT_NEAR(work.tables.poteri[coronaRow()].pot_kor, 133.0 / 744, 1e-9);
    EXPECT_NEAR(work.tables.korona[1].d_w, 133, 1e-9);
}

} // namespace
} // namespace tiz::tizoc
