// The navigator on a large database: 1,000 feeders, 100,000 sections and 10,000 0.4 kV lines in ten
// districts.

#include "support/measure.h"
#include "tiz10/support/forms/navigator_buttons.h"
#include "tiz10/support/forms/test_program.h"

#include <QApplication>

namespace tiz::tiz10 {
namespace {

// The wires form a chain from node 0 to node 50, with a transformer numbered 101 to 150 on each
// node. That makes 100 sections per feeder, shared by the ten feeders of the centre.
void fillCentre(Tables& tables, const KeyChain& centre) {
    std::vector<FeederSection> sections;
    for (int node = 1; node <= 50; ++node)
        sections.insert(sections.end(), {wire(node - 1, node), transformer(node, 100 + node)});
    for (int i = 0; i < 10; ++i) {
        const KeyChain feeder = addFeeder(tables, centre, sections);
        for (int line = 0; line < 10; ++line)
            addLine(tables, feeder);
    }
}

// Ten districts of ten centres of ten feeders make 1,000 feeders, and with ten lines on each,
// 10,000 lines.
void fillEnterprise(Tables& tables) {
    for (int i = 0; i < 10; ++i) {
        const KeyChain district = addDistrict(tables);
        for (int centre = 0; centre < 10; ++centre)
            fillCentre(tables, addCentre(tables, district));
    }
}

void measure() {
    TestProgram program(FolderContent::Starter, fillEnterprise);
    // Quitting beforehand keeps the shutdown out of the start-up time.
    program.quit();
    printFigure("start-up to the navigator", secondsOf([&] { program.restart(); }), 1.5);

    const auto secondsOfPress = [&](const char* control) {
        return secondsOf([&] { program.navigator().press(control); });
    };
    printFigure("tree build with the lines shown", secondsOfPress("Показывать линии 0,4кВ"), 0.3);
    program.select({1, 1});
    printFigure("copy of a district", secondsOfPress(copyButton), 1);
    printFigure("paste of a district", secondsOfPress(pasteButton), 1);
    // Selected again so that the deletion hits district {1, 1}, whatever the paste left selected.
    // The selections are not timed.
    program.select({1, 1});
    printFigure("deletion of a district", secondsOfPress(deleteButton), 1);

    // This pair has to follow the deletion, which leaves the next start something to pack.
    program.quit();
    printFigure("start-up that packs the deleted district away", secondsOf([&] { program.restart(); }), 1.5);
}

} // namespace
} // namespace tiz::tiz10

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication qt(argc, argv);
    tiz::tiz10::measure();
}
