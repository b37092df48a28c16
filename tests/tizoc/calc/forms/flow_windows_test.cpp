/*
 * Drives the program through its windows, from the press of a menu command to the previews, tables
 * and Excel files that come of it. Power flow runs are checked both when they succeed and when
 * they diverge, where every view tested must show a note in place of figures. The remaining tests
 * fill in the corona and variant forms. A handler for a modal window is registered with inModal()
 * before the press that opens the window.
 */
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/main_window.h"
#include "platform/workbook/xlsx_reader.h"
#include "support/printers.h"
#include "tizoc/calc/forms/flow_windows.h"
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/reports.h"
#include "tizoc/support/forms/test_program.h"

#include <gtest/gtest.h>

namespace tiz::tizoc {
namespace {

struct FlowWindows : testing::Test, TestProgram {
    FlowWindows() : TestProgram(FolderContent::Demo) {}

    bool runWindowShows() {
        // The window is looked up afresh on each call; one that does not exist counts as not
        // shown.
        const auto* window = shell().mainWindow().findChild<QWidget*>("process");
        return window && window->isVisible();
    }

    QString lastPreview() {
        return ui().user.previews.empty() ? QString() : ui().user.previews.back().plainText();
    }

    Window openCorona() {
        press("Расчет потерь на корону");
        return ui().window(window::corona);
    }
};

TEST_F(FlowWindows, ThePlainRunShowsItsWindowAndLeavesLossesThatSurviveARestart) {
    bool shownAtEveryPoll = true;
    // The run asks this callback whether to stop, which makes it a place to look at the screen in
    // the middle of the calculation. Returning false lets the run go on.
    ui().user.stopWhen = [&] {
        shownAtEveryPoll &= runWindowShows();
        return false;
    };
    press("Расчет установившегося режима");
    EXPECT_EQ(context().calculation.kon, FlowOutcome::Done);
    EXPECT_TRUE(shownAtEveryPoll);
    EXPECT_FALSE(runWindowShows());

    // The report after this can draw only on what was saved, not on what the run left in memory.
    ASSERT_TRUE(restart());
    press("Потери мощности");
    EXPECT_TRUE(lastPreview().contains("Южные сети, 220 кВ"));
    EXPECT_TRUE(lastPreview().contains("Всего по сети"));
}

TEST_F(FlowWindows, ARunThatDivergesLeavesNoFiguresAndEveryViewOfThemSaysSo) {
    arrange([this] {
        // Thirty times the load is more than the network can carry, so the iteration diverges.
        changeAll(tables().uzl, [](Node& node) {
            node.p_load *= 30;
            node.q_load *= 30;
        });
    });
    press("Расчет установившегося режима");
    ASSERT_EQ(context().calculation.kon, FlowOutcome::Failed);
    const QString log = logReport(context()).plainText();
    EXPECT_TRUE(log.contains("Расчет УР неосуществим при данных начальных условиях")) << "the log says why";
    EXPECT_FALSE(log.contains("перегружен")) << "nor does it give figures of the last iterate";
    EXPECT_FALSE(log.contains("Поступление от бал. узлов"));
    // From here on the checks see the stored state: the old figures must be gone from the files as
    // well, and the outcome must have been kept.
    ASSERT_TRUE(restart());

    const QString note = "Последний расчет УР не сошелся: результатов расчета нет";
    EXPECT_EQ(lastFlowOutcome(tables()), FlowOutcome::Failed);
    for (const TableBase* table : std::initializer_list<const TableBase*>{&tables().potoki, &tables().poteri,
                                                                          &tables().tmpuzl, &tables().tmpvtv})
        EXPECT_EQ(table->count(), 0) << table->name();
    EXPECT_TRUE(std::ranges::all_of(tables().vtv, [](const Branch& branch) {
        return static_cast<const BranchResults&>(branch) == BranchResults();
    }));

    press("Напряжения и потоки");
    Window viewer = ui().window(window::flowViewer);
    EXPECT_TRUE(viewer.shows(note));
    viewer.press("Печать ");
    press("Потери мощности");
    // One preview comes from the print button of the viewer and one from the power loss command;
    // both must carry the note in their first cell.
    ASSERT_EQ(ui().user.previews.size(), 2u);
    for (const Report& report : ui().user.previews)
        EXPECT_EQ(report.tables.at(0).text(0, 0), note) << report.title;

    press("Вывод в Excel");
    ASSERT_EQ(ui().user.openedFiles.size(), 1);
    // The note stands in column A, but in a different row on each sheet, below that sheet's own
    // headings.
    const auto noteIn = [&](int sheet, int row) {
        return readSheet(ui().user.openedFiles[0], sheet).row(row)["A"].text();
    };
    EXPECT_EQ(noteIn(3, 4), note) << "Потери мощности";
    EXPECT_EQ(noteIn(5, 3), note) << "Потери в ветвях";

    viewer.closeBox();
    press("Схема сети");
    // The diagram has no table to hold the note, so it is added to the window title.
    EXPECT_TRUE(ui().window(diagram::window::viewer).title().endsWith(". " + note));
}

// The energies are the method's result, which stays; the flows, power losses and currents of the run before
// would stand under the note that there are none.
TEST_F(FlowWindows, AMethodWhosePowerFlowDivergesKeepsItsEnergiesButShowsNoFlows) {
    const auto runAverageLoads = [this] {
        ui().inModal(window::averageLoads, [](Window& dialog) { dialog.press("Выполнить расчет"); });
        press("Метод средних нагрузок");
    };
    runAverageLoads();
    ASSERT_EQ(context().calculation.kon, FlowOutcome::Done);
    // A copy, since the second run rewrites the row; the exported figures are compared with it
    // further down.
    const Branch solved = tables().vtv.rows().at(0);
    ASSERT_GT(solved.pot_w, 0);
    ASSERT_GT(solved.tok, 0);
    arrange([this] {
        changeAll(tables().uzl, [](Node& node) {
            // The method takes its loads from the energies, so these are what must grow to make
            // its power flow diverge.
            node.wp_load *= 30;
            node.wq_load *= 30;
        });
    });
    runAverageLoads();
    ASSERT_EQ(context().calculation.kon, FlowOutcome::Failed);

    press("Вывод в Excel");
    ASSERT_EQ(ui().user.openedFiles.size(), 1);
    const ImportedSheet branches = readSheet(ui().user.openedFiles[0], 5);
    EXPECT_EQ(branches.row(3)["A"].text(), "Последний расчет УР не сошелся: результатов расчета нет");
    const ImportedRow& first = branches.row(7);
    EXPECT_EQ(first["A"].number(), solved.nvn);
    // The sheet shows the energy losses in a unit a thousand times larger than the table's. The
    // value is that of the first, solved run, which the failed one has left in place.
    EXPECT_NEAR(first["J"].number(), solved.pot_w * 0.001, 1e-9) << "energy losses of the method";
    EXPECT_NEAR(first["F"].number(), solved.potokwp, 1e-9) << "energy carried";
    // These columns hold the figures of the power flow, which must be empty of the first run's
    // values.
    for (const char* regime : {"N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X"})
        EXPECT_EQ(first[regime].number(), 0) << regime;
}

TEST_F(FlowWindows, CoronaGroupsAreEditedAndCalculated) {
    Window form = openCorona();
    EXPECT_TRUE(form.fitsScreen());
    form.press("Удалить");
    form.press("Добавить");
    // Grid rows count from 0, so this is the fourth group, the one just added; the copy made of it
    // becomes the fifth.
    form.grid().enter(3, "Длина, км", "100");
    form.grid().enter(3, "Конструкция", "220жб");
    form.press("Копия");
    EXPECT_EQ(form.grid().texts("N п/п"), QStringList({"1", "2", "3", "4", "5"}));

    form.enter("rain", "0");
    form.enter("snow", "0");
    // Hoarfrost for the whole time leaves a single loss rate to count with, so the expected total
    // can be worked out by hand.
    form.enter("hoarfrost", "100");
    form.press("Применить для всех линий");
    form.press("РАСЧЕТ");
    // 24.5 x 100 x 744 = 1 822 800 kWh, shown in thousands.
    EXPECT_TRUE(lastPreview().contains("5. | 100.0 | 1 | 1822.800")) << "24.5 kW/km over 100 km and 744 h";
    EXPECT_EQ(form.grid().currentRow(), 0);

    // Calculating alone does not make the corona losses count; that takes the separate button.
    EXPECT_FALSE(context().calculation.ras_kor);
    form.press("Учесть при расчете потерь");
    EXPECT_TRUE(context().calculation.ras_kor);
}

TEST_F(FlowWindows, MonthlySharesMustTotalAHundred) {
    ui().inModal(window::coronaShares, [&](Window& shares) {
        EXPECT_TRUE(shares.fitsScreen());
        // A decimal comma is accepted like the point used further down. The total falls to 99.9,
        // so neither the close box nor Escape may close the window.
        shares.grid().enter(0, "Доля, %", "12,9");
        EXPECT_EQ(shares.text("Год"), "99.9");
        EXPECT_FALSE(shares.isEnabled("closeBox"));
        shares.escape();
        ASSERT_TRUE(ui().isOpen(window::coronaShares));
        // Adding the missing 0.1 to February brings the total to 100, and the window can be
        // closed.
        shares.grid().enter(1, "Доля, %", "11.1");
        shares.closeBox();
    });
    openCorona().press("Распределение по месяцам");
    // The register counts months from 1, the grid rows from 0: row 1 is stored as number 2.
    EXPECT_EQ(registers::coronaShares.get(tables().name_r, 2), 11.1);
}

TEST_F(FlowWindows, VariantsAreSetUpRunAndPrinted) {
    const auto setUp = [&](Window& form) {
        form.enter("nagr2", "100");
        ui().inModal(window::smallFactors, [](Window& factors) {
            factors.grid().enter(0, "2", "50");
            factors.grid().enter(1, "2", "20");
            // The imbalance is what the two entries leave between them: 50 - 20 = 30.
            EXPECT_EQ(factors.text("imbalance2"), "30");
        });
        form.press("Вклад автономных факторов");
        ui().inModal(window::controlledBranches, [](Window& branches) {
            branches.press("Очистить");
            // Clearing first leaves a single controlled branch, which is why the results have a
            // first flow column but no second.
            branches.grid().enter(0, "Начало", "216");
            branches.grid().enter(0, "Конец", "201");
        });
        form.press("Контролируемые ветви");
    };
    const auto inspect = [&](Window& results) {
        EXPECT_TRUE(results.fitsScreen());
        EXPECT_EQ(results.grid().text(1, "Р2,МВт"), "15.00");
        EXPECT_NEAR(results.grid().text(1, "Поток1").toDouble(), 15, 0.1);
        results.press("Удалить");
        // One of the 18 variants has been deleted.
        EXPECT_EQ(results.text("Количество вариантов"), "17");
        results.press("Печать");
        EXPECT_TRUE(lastPreview().contains("Поток1"));
        EXPECT_FALSE(lastPreview().contains("Поток2"));
        // Empties the stored results, which the check of nxpe at the end relies on.
        results.press("Очистить");
    };
    ui().inModal(window::variants, [&](Window& form) {
        setUp(form);
        // Registered while the form is still open, because the results window opens on top of it
        // during the next press.
        ui().inModal(window::variantResults, inspect);
        form.press("Выполнить расчеты");
        EXPECT_TRUE(form.shows("18 варианта"));
        EXPECT_TRUE(form.fitsScreen());
    });
    press("Вариантные расчеты");
    EXPECT_TRUE(tables().nxpe.isEmpty());
    EXPECT_EQ(registers::loadLevels.get(tables().name_r, 2), 100);
}

} // namespace
} // namespace tiz::tizoc
