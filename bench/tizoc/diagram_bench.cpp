// The layout and the refresh of the diagram of pegase1354, from the folder that TIZ_NETWORKS names.

#include "platform/diagram/forms/scene_painter.h"
#include "support/measure.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/diagram/layout.h"
#include "tizoc/diagram/network_diagram.h"
#include "tizoc/skipping.h"
#include "tizoc/support/reference_networks.h"
#include "tizoc/support/test_folder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace tiz;
using namespace tiz::tizoc;

/// Builds the scene round the first node, and paints it and its mini-map.
double refreshSeconds(Context& context, diagram::DiagramMode mode, Zoom zoom) {
    DiagramState state;
    state.view.reg_m = zoom;
    NetworkDiagram shown(context, state, mode, {.textWidth = diagram::labelTextWidth});
    QImage screen(1920, 1080, QImage::Format_RGB32);
    shown.resize(screen.size());
    shown.showFound(context.tables.uzl.begin()->n_uzl);
    // The image and the diagram are made once, outside the timing. Each of the nine passes has a
    // painter of its own that ends with the pass, because a QImage can be painted by only one
    // painter at a time.
    return medianSecondsOf(9, [&] {
        shown.refresh();
        QPainter painter(&screen);
        paint(painter, shown.stage());
        paint(painter, shown.stage().scene().map);
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (isSkipped())
        return 0;
    TestFolder work;
    work.setNetwork(referenceNetwork("pegase1354"));
    // The flow is run and committed before the clock starts, so the layout figure holds only graf
    // and its own commit.
    UR(work.context);
    work.folder.commit();

    const double layout = secondsOf([&] {
        graf(work.context);
        work.folder.commit();
    });
    printFigure("layout of 1354 nodes", layout, 1);
    using enum diagram::DiagramMode;
    // All three figures use the layout that graf has just committed, while each call builds a
    // state and a diagram of its own, so no zoom or mode carries over to the next.
    printFigure("refresh of the viewer at 100 %", refreshSeconds(work.context, View, Zoom::Percent100), 0.05);
    printFigure("refresh of the viewer at 25 %", refreshSeconds(work.context, View, Zoom::Percent25), 0.05);
    printFigure("refresh of the editor at 70 %", refreshSeconds(work.context, Edit, Zoom::Percent70), 0.05);
}
