// How quickly the results of a network of 1888 nodes are shown, stored and written to workbooks.

#include "support/measure.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/settings.h"
#include "tizoc/results/regimes/saved_regimes.h"
#include "tizoc/skipping.h"
#include "tizoc/support/forms/test_program.h"
#include "tizoc/support/reference_networks.h"

#include <QApplication>

#include <cstdio>

namespace tiz::tizoc {
namespace {

void load(TestProgram& program) {
    program.setNetwork(referenceNetwork("france1888"));
    program.arrange([&] {
        setReferenceConditions(program.tables().comm_inf.edit(settingsRecord));
        applySettings(program.context());
    });
}

// Needs the results of a solved power flow. The window stays open from the first figure to the
// last, and the step down is timed before the sort changes the order of the rows.
void measureViewer(TestProgram& program) {
    printFigure("viewer: open", secondsOf([&] { program.press("Напряжения и потоки"); }), 0.3);
    Window viewer = program.ui().window(window::flowViewer);
    printFigure("viewer: next node", secondsOf([&] { program.ui().key("Down"); }), 0.05);
    printFigure("viewer: sort by name", secondsOf([&] { viewer.grid().clickHeading("Название"); }), 0.2);
    printFigure("viewer: flow report", secondsOf([&] { viewer.press("Печать "); }), 0.3);
}

/// Every node and branch differs, which is the most that a comparison can list.
void measureComparison(TestProgram& program) {
    printFigure("base regime: store",
                secondsOf([&] { program.arrange([&] { storeBaseRegime(program.context()); }); }), 0.3);
    program.arrange([&] {
        // The base regime is already stored at this point. Were umod and tok raised before that,
        // both regimes would hold the same values and the comparison would have nothing to list.
        changeAll(program.tables().tmpuzl, [](Node& node) { node.umod += 2; });
        changeAll(program.tables().tmpvtv, [](Branch& branch) { branch.tok += 2; });
        storeRegime(program.context(), 1, "Другой");
    });
    program.press("Сравнение режимов");
    Window comparison = program.ui().window(window::comparison);
    printFigure("comparison workbook", secondsOf([&] { comparison.press("СРАВНИТЬ РЕЖИМЫ"); }), 1);
    comparison.escape();
}

int measure() {
    TestProgram program;
    load(program);
    program.press("Расчет установившегося режима");
    // The figures that follow show, store or export the results of this run, so an unsolved flow
    // ends the benchmark with exit code 1 instead of timing windows without proper results.
    if (!isSolved(program.context().calculation.kon)) {
        std::puts("The power flow has failed.");
        return 1;
    }
    measureViewer(program);
    measureComparison(program);
    printFigure("five-sheet workbook", secondsOf([&] { program.press("Вывод в Excel"); }), 1);
    return 0;
}

} // namespace
} // namespace tiz::tizoc

int main(int argc, char* argv[]) {
    // A skipped run ends with 0, as a success, and never builds the application.
    if (tiz::tizoc::isSkipped())
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return tiz::tizoc::measure();
}
