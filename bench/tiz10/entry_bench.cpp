// How quickly the entry forms answer in a district of 200 feeders and 8,000 substations.

#include "support/measure.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <QApplication>
#include <QElapsedTimer>

using namespace tiz;
using namespace tiz::tiz10;

namespace {

// 20 centres of 10 feeders with 40 substations each make 200 feeders and 8,000 substations.
constexpr int centres = 20, feedersPerCentre = 10, substationsPerFeeder = 40;
constexpr int firstSubstation = 1000;
constexpr int repeats = 5;
constexpr double openingTarget = 0.5, keyTarget = 0.1; // s

// Fixed keys of objects that buildDistrict adds: the first district, and the first feeder of its
// first centre.
const KeyChain district{1, 1}, feeder{1, 1, 1, 1};

void buildDistrict(Tables& tables) {
    // A chain of 40 wires with a transformer on each node, numbered 1001 to 1040. The same
    // sections serve all feeders.
    std::vector<FeederSection> sections;
    for (int node = 1; node <= substationsPerFeeder; ++node) {
        sections.push_back(wire(node - 1, node));
        sections.push_back(transformer(node, firstSubstation + node, "TM- 400", 20));
    }
    addDistrict(tables);
    for (int i = 0; i < centres; ++i) {
        const KeyChain centre = addCentre(tables, district);
        for (int j = 0; j < feedersPerCentre; ++j) {
            const KeyChain added = addFeeder(tables, centre, sections);
            for (int k = 0; k < substationsPerFeeder; ++k)
                addLine(tables, added, {}, [](Line04& line) { line.wp = 18; });
        }
    }
}

void measureBulkEntry(TestProgram& program) {
    Driver& ui = program.ui();
    QElapsedTimer sinceAsked;
    // The steps are handed over first and run while the form is open, as open() at the end starts
    // it. They refer to local variables, so they must finish before this function returns.
    ui.inModal(window::districtEntry, [&](Window& form) {
        // The form has to settle before the clock is read, so the opening time includes its
        // pending work.
        ui.settle();
        printFigure("open the bulk entry", double(sinceAsked.nsecsElapsed()) / 1e9, openingTarget);
        // One counter serves both grids, and each repeat moves to a new row: centres 1 to 5, then
        // substations 6 to 10. No repeat goes back to a row that is already current.
        int row = 0;
        printFigure("go to another centre",
                    medianSecondsOf(repeats, [&] { form.grid("zentr").select(++row); }), keyTarget);
        printFigure("enter a substation's energy",
                    medianSecondsOf(repeats, [&] { form.grid("uch_fid").enter(++row, "nagr", "7"); }),
                    keyTarget);
        // The choice and the value are entered before the clock starts; only the last press is
        // timed.
        form.press("Применить ко всему РЭС");
        form.enter("tg", "0.3");
        printFigure("set a value in all lines", secondsOf([&] { form.press("Ввести#3"); }), openingTarget);
    });
    // The district must be current before the window opens, since open() is told only which window
    // to show.
    program.context().current = pathOf(program.tables(), district);
    sinceAsked.start();
    program.shell().open(window::districtEntry);
}

void measureSectionEditor(TestProgram& program) {
    // Both windows are named before either is opened. The steps below depend on one another:
    // entering the feeder, opening its sections from that form, moving through five of them, then
    // leaving the editor.
    Window form(program.ui(), window::feeder), editor(program.ui(), window::feederSections);
    printFigure("open a feeder", secondsOf([&] { program.enter(feeder); }), openingTarget);
    printFigure("open its sections", secondsOf([&] { form.press("Информация об участках фидера"); }),
                openingTarget);
    printFigure("go to the next section", medianSecondsOf(repeats, [&] { program.ui().key("Down"); }),
                keyTarget);
    // Leaving with Esc is the action that stores, so its time covers the check as well.
    printFigure("store and check the sections", secondsOf([&] { editor.escape(); }), openingTarget);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    TestProgram program(FolderContent::Starter, buildDistrict);
    measureBulkEntry(program);
    measureSectionEditor(program);
}
