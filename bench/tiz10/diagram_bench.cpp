// The diagram of the largest feeder that the editors allow.

#include "platform/diagram/forms/scene_painter.h"
#include "support/measure.h"
#include "tiz10/diagram/scheme_diagram.h"
#include "tiz10/support/test_folder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <random>

using namespace tiz;
using namespace tiz::tiz10;

namespace {

/// A bushy tree of lines with a transformer on every second node.
std::vector<FeederSection> largestScheme() {
    // Two thirds of kol_uzl become lines, and half as many transformers follow: 300 lines and 150
    // transformers make the 450 sections named in the printed figure.
    constexpr int lines = kol_uzl * 2 / 3;
    // The seed is fixed and the generator's sequence is set by the standard, so the tree is the
    // same in each run. The remainder is taken by hand because library distributions may differ
    // between implementations.
    std::mt19937 random(1);
    std::vector<FeederSection> sections{wire(0, 1)};
    for (int node = 2; node <= lines; ++node)
        sections.push_back(wire(node - 1 - static_cast<int>(random() % std::min(node - 1, 8)), node));
    for (int node = 2; node <= lines; node += 2)
        sections.push_back(transformer(node, 1000 + node));
    return sections;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    TestFolder place;
    const KeyChain feeder =
        addFeeder(place.tables, addCentre(place.tables, addDistrict(place.tables)), largestScheme());
    for (RowId record = DisplayRecord::NodeNames; record <= DisplayRecord::Loading; ++record)
        place.tables.comm_inf.edit(record).show_p = true;

    DiagramState state{.reg_m = Zoom::Percent25};
    SchemeDiagram viewer(place.context, state, feeder, DiagramMode::View,
                         {.textWidth = diagram::labelTextWidth});
    viewer.resize({1910, 970});
    printFigure("lay out a feeder of 450 sections", medianSecondsOf(9, [&] { viewer.feeder()->layOut(); }),
                0.1);

    // Allocated once, outside the timed work, and as large as the viewer.
    QImage window(1910, 970, QImage::Format_RGB32);
    const auto refresh = [&] {
        viewer.refresh();
        window.fill(Qt::white);
        // The painter ends with each call, before the next one fills the image again.
        QPainter painter(&window);
        paint(painter, viewer.stage());
        paint(painter, viewer.stage().scene().map);
    };
    printFigure("refresh and paint it with every label", medianSecondsOf(21, refresh), 0.03);
}
