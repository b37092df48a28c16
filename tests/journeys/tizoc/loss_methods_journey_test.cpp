// A line and a transformer through the plain power flow and the loss methods. The expected figures were
// calculated independently of this program.

#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/forms/test_program.h"
#include "tizoc/support/method_fixture.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {
namespace {

// The tolerance is 0.3 % of the expected value, about 1.1 for 367.1. The expected value must be
// positive: a negative one would give a negative tolerance and fail.
void expectAbout(double actual, double expected) {
    EXPECT_NEAR(actual, expected, expected * 0.003);
}

class LossMethodsJourney : public testing::Test, protected MarchProgram {
protected:
    void inAverageLoads(const std::function<void(Window&)>& script) {
        ui().inModal(window::averageLoads, script);
        press("Метод средних нагрузок");
    }

    // The inner script is registered from inside the outer one, because the variant's dialog is
    // opened by a button of the average-loads dialog and both are up at the same time.
    void inVariant(const QString& button, const QString& dialog, const std::function<void(Window&)>& script) {
        inAverageLoads([&](Window& averageLoads) {
            ui().inModal(dialog, script);
            averageLoads.press(button);
        });
    }

    // One set of figures serves all three methods: with no outage listed and no transit in this
    // network, the variants must agree with the plain method. The parts add up, 367.1 + 94.2 +
    // 18.3 = 479.6, and the supply is 20 × 744 hours = 14880.
    void expectAverageLoadsResult(int method) {
        SCOPED_TRACE(method);
        const EnergyLosses total = lossRow(tables());
        EXPECT_EQ(tables().potsum[1].nom_ras, method);
        expectAbout(total.pot_ple, 367.1);
        expectAbout(total.pot_pte, 94.2);
        expectAbout(total.pot_pxx, 18.3);
        expectAbout(total.pot_sum, 479.6);
        expectAbout(total.sum_pl, 14880);
        EXPECT_EQ(ui().user.previews.back().layout, "poteri");
    }

    // Clears the earlier previews first, so the one read is the preview that this press produces.
    QString lastResult() {
        ui().user.previews.clear();
        press("Результаты последнего расчета");
        return ui().user.previews.at(0).plainText();
    }
};

TEST_F(LossMethodsJourney, PowerFlowThenFourMethodsOnOneNetwork) {
    press("Расчет установившегося режима");
    EXPECT_NEAR(tables().tmpuzl[2].umod, 111.03, 0.01);
    EXPECT_NEAR(tables().tmpuzl[3].umod, 9.96, 0.01);
    // The load of 20 plus losses: 479.6 over 744 hours is about 0.64.
    EXPECT_NEAR(tables().tmpuzl[1].p_gen, 20.6, 0.05);

    inAverageLoads([](Window& dialog) { dialog.press("Выполнить расчет"); });
    expectAverageLoadsResult(2);
    inVariant("Учет отключений оборудования", window::outages,
              [](Window& dialog) { dialog.press("Провести расчеты"); });
    expectAverageLoadsResult(7);
    inVariant("Расчет транзитных перетоков", window::transit,
              [](Window& dialog) { dialog.press("Выполнить расчет потерь без учета транзитных перетоков"); });
    expectAverageLoadsResult(9);

    arrange([this] { tables().nabor_ti.replaceAll(constantSets(744, 20)); });
    ui().inModal(window::hourlyTelemetry, [](Window& dialog) {
        dialog.press("Выполнить расчеты");
        EXPECT_TRUE(dialog.shows("Расчет 744 замера"));
        // The dialog gives the losses in units a thousand times smaller than the table, hence
        // 413'400 here and 413.4 below.
        expectAbout(dialog.text("Суммарные").toDouble(), 413'400);
    });
    press("Прямой расчет по данным ТИ");
    expectAbout(lossRow(tables()).pot_ple + lossRow(tables()).pot_pte, 413.4);
}

TEST_F(LossMethodsJourney, OutageOfAParallelLineThenAStoppedRerun) {
    arrange([this] { tables().vtv.append(line(1, 2, 6, 15, -130)); });
    inVariant("Учет отключений оборудования", window::outages, [this](Window& dialog) {
        dialog.grid("vtv").select(0);
        dialog.press("Внести линию в список отключаемых");
        dialog.grid("linotkl").enter(0, "date1", "10");
        dialog.grid("linotkl").enter(0, "date2", "20");
        dialog.press("Провести расчеты");
        EXPECT_FALSE(ui().isOpen(window::outages));
        EXPECT_FALSE(ui().isOpen(window::averageLoads));
    });

    // This copy outlives the second run, which changes the table; the two references point into
    // it.
    const std::vector<Branch> branches = tables().vtv.rows();
    const Branch& listed = branches[0];
    const Branch& parallel = branches[2];
    EXPECT_NEAR(listed.potokwp / listed.potok_p, 504, 1e-6);
    // The parallel line's energy joins two regimes: 240 hours with the other line out and 504
    // hours with both in service.
    EXPECT_NEAR(parallel.potokwp, parallel.potok_p * 240 + tables().tmpvtv[3].potok_p * 504, 1e-6);
    EXPECT_GT(parallel.pot_w, 2 * listed.pot_w);
    expectAbout((listed.pot_w + parallel.pot_w) / 1000, lossRow(tables()).pot_ple);
    expectAbout(lossRow(tables()).sum_pl, 14880);
    const QString result = ui().user.previews.back().plainText();

    inVariant("Учет отключений оборудования", window::outages, [this](Window& dialog) {
        // The counter lives in the lambda and the stop is asked for once, at the tenth poll.
        ui().user.stopWhen = [polls = 0]() mutable { return ++polls == 10; }; // in the second regime
        dialog.press("Провести расчеты");
        // A stopped run leaves the dialog open, whereas the completed one above closed both.
        EXPECT_TRUE(ui().isOpen(window::outages));
    });
    // The result of the run before stays, without a regime under the note that the last power flow was
    // stopped.
    EXPECT_EQ(lastFlowOutcome(tables()), FlowOutcome::Stopped);
    const std::vector<Branch> kept = tables().vtv.rows();
    ASSERT_EQ(kept.size(), branches.size());
    for (size_t place = 0; place < kept.size(); ++place) {
        EXPECT_EQ(kept[place].pot_w, branches[place].pot_w);
        EXPECT_EQ(kept[place].potokwp, branches[place].potokwp);
        // Losses and energy of the completed run stay, but the momentary flow and current are
        // zeroed, as they would belong to a regime that was not finished.
        EXPECT_EQ(kept[place].potok_p, 0);
        EXPECT_EQ(kept[place].tok, 0);
    }
    EXPECT_EQ(lastResult(), result);
    // The restart shows that the kept result is stored and does not only live in memory.
    ASSERT_TRUE(restart());
    EXPECT_EQ(lastResult(), result);
}

} // namespace
} // namespace tiz::tizoc
