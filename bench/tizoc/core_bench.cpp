// How quickly tizoc starts, shows and loads a network of the largest size that it can calculate.

#include "support/measure.h"
#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/forms/test_program.h"

#include <QApplication>

namespace tiz::tizoc {
namespace {

constexpr int nodeCount = 2000;
constexpr int branchCount = 3000;

// Everything derives from the loop counters, so each run measures the same network.
Network largeNetwork() {
    Network network;
    for (int number = 1; number <= nodeCount; ++number)
        network.nodes.push_back(loadNode(number, 110, number % 37, number % 11));
    for (int i = 0; i < branchCount; ++i) {
        // For i = 0 this joins nodes 1 and 2, for i = 1 nodes 2 and 9. The counter and i * 7 + 1
        // differ in parity and nodeCount is even, so no branch joins a node to itself. From i =
        // 2000 the ends repeat, which makes parallel branches: i = 2000 joins 1 and 2 again, with
        // other parameters.
        Branch branch = line(i % nodeCount + 1, (i * 7 + 1) % nodeCount + 1, 1 + i % 13, 2 + i % 17, -20);
        // 31 and 3000 share no factor, so every name is unique but out of order, which gives the
        // sort real work: i = 1 gets 31, i = 97 gets 3007 % 3000 = 7.
        branch.name_vet = QString("Линия %1").arg(i * 31 % branchCount);
        network.branches.push_back(branch);
    }
    return network;
}

void measureGrid(TestProgram& program, const QString& button, const QString& name) {
    printFigure(name + ": open", secondsOf([&] { program.press(button); }), 0.2);
    Window editor = program.ui().window(name);
    printFigure(name + ": sort by name", secondsOf([&] { editor.grid().clickHeading("Название"); }), 0.2);
    printFigure(name + ": next row", secondsOf([&] { program.ui().key("Down"); }), 0.05);
    editor.escape();
}

void measureLoads(TestProgram& program) {
    Driver& ui = program.ui();
    Context& context = program.context();
    const QString set = program.dir.filePath("large.U");
    const QString cards = program.dir.filePath("cards.txt");
    // One path for each of the first four commands below, in their order. Each read takes the file
    // that the write before it made.
    ui.user.choices = {set, set, cards, cards};

    printFigure("data set: save", secondsOf([&] { program.press("Сохранить данные"); }), 1);
    printFigure("data set: load", secondsOf([&] { program.press("Загрузить данные c архивом потерь"); }), 1);
    printFigure("cards: write", secondsOf([&] { program.shell().open(window::saveCards); }), 1);
    printFigure("cards: read", secondsOf([&] { program.shell().open(window::readCards); }), 1);
    printFigure("node workbook: write", secondsOf([&] { xexpu(context, context.tables.uzl.ids()); }), 1);
    printFigure("node workbook: read", secondsOf([&] { ximpu(context); }), 1);
    printFigure("branch workbook: write", secondsOf([&] { xexpv(context, context.tables.vtv.ids()); }), 1);
    printFigure("branch workbook: read", secondsOf([&] { ximpv(context); }), 1);
}

void measure() {
    TestProgram program;
    program.setNetwork(largeNetwork());
    // The network is in place before the timed restart, so the figure covers opening a full
    // folder.
    program.quit();
    printFigure("start-up", secondsOf([&] {
                    program.restart();
                    program.ui().settle();
                }),
                0.5);
    measureGrid(program, "Узлы", window::nodes);
    measureGrid(program, "Ветви", window::branches);
    measureLoads(program);
}

} // namespace
} // namespace tiz::tizoc

int main(int argc, char* argv[]) {
    // Qt reads this variable while the application object is built, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    tiz::tizoc::measure();
}
