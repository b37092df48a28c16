// From a calculation to the results that the user keeps. The workbooks are read by openpyxl.

#include "shared/forms/shared_windows.h"
#include "support/printers.h"
#include "support/python.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/results/forms/results_windows.h"
#include "tizoc/support/forms/test_program.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

class ResultsJourney : public testing::Test, protected MarchProgram {
protected:
    // Solves again before opening the viewer, so a regime recorded from it reflects the loads as
    // last edited.
    Window solveAndView() {
        press("Расчет установившегося режима");
        press("Напряжения и потоки");
        return ui().window(window::flowViewer);
    }

    /// The values of Python expressions over the sheets `s` of the workbook that was opened last.
    QStringList inWorkbook(const QStringList& expressions) {
        // Each expression is printed on a line of its own, so the answers can be matched by
        // position. An expression whose text contained a line break would shift those after it.
        const QString script = "import sys, openpyxl\n"
                               "s = openpyxl.load_workbook(sys.argv[1]).worksheets\n"
                               "for expression in sys.argv[2:]: print(eval(expression))";
        return runPython(script, QStringList{ui().user.openedFiles.last()} + expressions).split('\n');
    }
};

TEST_F(ResultsJourney, TwoRegimesAreStoredAndCompared) {
    Window viewer = solveAndView();
    // Clicking the far end of a flow moves the node grid to that node, here from node 1 to node 2,
    // and the flows then listed are those of node 2, towards 1 and 3.
    viewer.grid("potoki").click(0, "Конец");
    EXPECT_EQ(viewer.grid().currentRow(), 1);
    EXPECT_THAT(viewer.grid("potoki").texts("Конец"), ElementsAre("1", "3"));
    ui().inModal(window::savedRegimes, [](Window& dialog) { dialog.press("Записать режим как базовый"); });
    viewer.press("Запись режима");

    press("Узлы");
    // Row 2 is node 3. Raising its load from 20 to 25 is the only difference between the two
    // regimes, and the last row of the workbook must show it.
    ui().window(window::nodes).grid().enter(2, "Pнагр", "25");
    ui().window(window::nodes).escape();
    ui().inModal(window::savedRegimes, [](Window& dialog) {
        EXPECT_EQ(dialog.text("Номер режима"), "1");
        dialog.enter("Название режима", "Рост");
        dialog.press("Запись режима для сравнения");
    });
    solveAndView().press("Запись режима");

    // After the restart the comparison has to work from the regimes that were stored.
    restart();
    press("Сравнение режимов");
    Window comparison = ui().window(window::comparison);
    EXPECT_THAT(comparison.grid().texts("Название режима"), ElementsAre("Базовый", "Рост"));
    comparison.press("СРАВНИТЬ РЕЖИМЫ");
    // The base regime is kept under number −1, apart from the regimes for comparison, whose
    // numbering was offered from 1.
    const RowId baseOfThird =
        tables().regu.where([](const RegimeNode& node) { return node.n_reg == -1 && node.n_uzl == 3; }).at(0);
    // Seventeen significant digits identify a double exactly, so the last expression proves that
    // the workbook holds the stored voltage and not the rounded one from the screen.
    EXPECT_THAT(inWorkbook({"[x.title for x in s]", "s[0]['A1'].value", "s[0]['I3'].value.strip()",
                            "[s[0].cell(s[0].max_row, c).value for c in (1, 9, 10)]",
                            "s[0].cell(s[0].max_row, 10).fill.fgColor.rgb", "s[1].max_row",
                            "'%.17g' % s[0].cell(s[0].max_row, 3).value"}),
                ElementsAre("['Сравнение узлов', 'Сравнение ветвей']", "Сравнение режимов Базовый-Рост",
                            "Активная", "[3, 20, 25]", "FFFF80FF", "6",
                            QString::number(tables().regu[baseOfThird].umod, 'g', 17))); // as stored
}

TEST_F(ResultsJourney, EarlierMonthsAreDerivedFromMarchAndTheLastRunStaysMarch) {
    ui().inModal(window::averageLoads, [](Window& dialog) { dialog.press("Выполнить расчет"); });
    press("Метод средних нагрузок");
    press("Запись результатов расчета в архив");
    // Kept as the unit for the later checks: each derived month is expected as this figure times
    // its factor.
    const double march = lossRow(tables()).pot_ple;

    press("Просмотр архива потерь");
    Window archive = ui().window(window::archive);
    archive.choose("c: ", "марта");
    ui().inModal(shared::window::monthlySupply, [](Window& supply) {
        supply.grid().enter(0, "Энергия, мВтч", "18000");
        supply.grid().enter(1, "Энергия, мВтч", "14000");
        supply.grid().enter(2, "Энергия, мВтч", "15000");
        supply.press("Рассчитать потери для предыдущих месяцев");
    });
    archive.press("Рассчитать потери для предыдущих месяцев");
    EXPECT_THAT(archive.entries("по"), ElementsAre(" 1/2023", " 2/2023", " 3/2023"));

    // The factors of the load losses, by hand, with 12, 8 and 9 days off.
    const double january = 1.442655;
    // The square of the supply ratio, corrected for the hours, gives nearly all of each factor:
    // (18000 / 15000)² = 1.44 for January and (14000 / 15000)² × 744 / 672 = 0.9644 for February.
    // The days off add only a small correction.
    const double february = 0.964343;
    // With January as the start and no end chosen since, the export covers January alone.
    archive.choose("c: ", "января");
    archive.press("Вывод в Excel");
    EXPECT_NEAR(inWorkbook({"s[1]['B9'].value"})[0].toDouble(), march * january, 0.002);

    archive.choose("по", " 3/2023");
    archive.press("Вывод в Excel");
    const QStringList quarter =
        inWorkbook({"len(s)", "s[1]['A3'].value", "s[1]['B9'].value", "s[2]['A3'].value"});
    EXPECT_EQ(quarter[0], "3");
    EXPECT_EQ(quarter[1], "Расчет выполнен январь-март 2023 г. методом средних нагрузок");
    // March enters with factor 1, so the quarter is 1.442655 + 0.964343 + 1 = 3.406998 times the
    // March losses.
    EXPECT_NEAR(quarter[2].toDouble(), march * (january + february + 1), 0.002);
    EXPECT_THAT(quarter[3], HasText("за март 2023"));

    // Exports from the main window, not the archive: the result of the last run must still be
    // March, although earlier months were derived since.
    press("Вывод в Excel");
    const QStringList last = inWorkbook({"len(s)", "s[1]['A3'].value", "s[1]['B9'].value",
                                         "s[1]['B9'].value + s[1]['C9'].value", "s[4]['J9'].value"});
    EXPECT_EQ(last[0], "5");
    EXPECT_THAT(last[1], HasText("за март 2023 г. методом средних нагрузок"));
    EXPECT_NEAR(last[2].toDouble(), march, 0.001);
    // The total on the fifth sheet has to agree with the two load-loss figures of the second sheet
    // added together.
    EXPECT_NEAR(last[4].toDouble(), last[3].toDouble(), 0.5);
}

} // namespace

} // namespace tiz::tizoc
