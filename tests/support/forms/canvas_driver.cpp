/*
 * Drives the diagram's canvas and mini-map with synthetic mouse and wheel events, and reads the
 * results from the scene. Each call looks up the open window, its canvas and its scene afresh, and
 * fails through the driver if no diagram is open. Events are delivered at once by sendEvent, and
 * the actions then let the driver settle, so that a test can look at the outcome straight away.
 */
#include "support/forms/canvas_driver.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/diagram_window.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/frame.h"
#include "support/forms/driver.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace tiz {

using namespace diagram;

namespace {

// Qt expects the buttons held after the event: none on release, the pressed one on press and move.
// A move itself is caused by no button, so its own button is NoButton.
void send(QWidget& widget, QEvent::Type type, QPointF point, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, point, widget.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

DiagramWindow& windowOf(const Driver& driver) {
    DiagramWindow* window = DiagramWindow::find(driver.shell());
    if (!window)
        driver.fail("No diagram is open");
    return *window;
}

} // namespace

QWidget& CanvasDriver::canvas() const {
    return *windowOf(driver_).frame().findChild<QWidget*>("canvas");
}

const Scene& CanvasDriver::scene() const {
    return windowOf(driver_).diagram()->stage().scene();
}

// Nothing is returned after the failure, so this relies on fail never coming back.
const NodeShape& CanvasDriver::node(int number) const {
    for (const NodeShape& shape : scene().shaps)
        if (shape.nomer == number)
            return shape;
    driver_.fail(QString("Node %1 is not in the window").arg(number));
}

QStringList CanvasDriver::labelTexts() const {
    QStringList texts;
    for (const Label& label : scene().labs)
        texts << label.text;
    return texts;
}

// Equal points send no move, which makes it a plain click.
void CanvasDriver::drag(QPointF from, QPointF to, Qt::MouseButton button) {
    QWidget& widget = canvas();
    send(widget, QEvent::MouseButtonPress, from, button);
    if (to != from)
        send(widget, QEvent::MouseMove, to, button);
    send(widget, QEvent::MouseButtonRelease, to, button);
    driver_.settle();
}

// Events sent directly are not combined into a double click, so the whole sequence is spelled out:
// a click, then the double-click event in place of a second press, then its release.
void CanvasDriver::doubleClick(QPointF point) {
    click(point);
    send(canvas(), QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    send(canvas(), QEvent::MouseButtonRelease, point, Qt::LeftButton);
    driver_.settle();
}

// A turn of 1 is one notch, 120 in Qt's units; -2 gives -240.
void CanvasDriver::turnWheel(QPointF point, int turn) {
    QWheelEvent event(point, canvas().mapToGlobal(point), {}, {0, turn * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas(), &event);
    driver_.settle();
}

void CanvasDriver::choose(QPointF point, const QString& entry) {
    send(canvas(), QEvent::MouseButtonPress, point, Qt::MiddleButton); // the menu swallows the release
    driver_.popup(entry);
}

QSize CanvasDriver::size() const {
    return canvas().size();
}

QImage CanvasDriver::picture() const {
    return canvas().grab().toImage();
}

// Goes through global coordinates, as the two widgets need not share a parent. The result is in
// canvas coordinates, like the node boxes.
QRect CanvasDriver::miniMapPlace() const {
    const QWidget& frame = driver_.window(window::miniMap).frame();
    return {canvas().mapFromGlobal(frame.mapToGlobal(QPoint())), frame.size()};
}

void CanvasDriver::clickMiniMap(QPointF point) {
    QWidget& map = *driver_.window(window::miniMap).frame().findChild<QWidget*>("map");
    send(map, QEvent::MouseButtonPress, point, Qt::LeftButton);
    driver_.settle();
}

// Both limits are included: limits of 1 down and 2 across give 2 times 3, or 6 looks, and limits
// of 0 still give one.
void CanvasDriver::scrollEverywhere(const std::function<void()>& look) {
    const Scroll largest = scene().limits;
    for (int down = 0; down <= largest.reg_v; ++down)
        for (int across = 0; across <= largest.reg_g; ++across) {
            // The middle of the place that the frame's corner takes for that position.
            const QSizeF step = scene().map.window / scrollStepsPerWindow;
            // With a step 10 wide, position 3 covers 30 to 40 and is clicked at 35, where rounding
            // cannot tip it into a neighbour.
            clickMiniMap({(across + 0.5) * step.width(), (down + 0.5) * step.height()});
            look();
        }
}

// The mini-map's place is taken once, so it must not move during the scrolling. Boxes are widened
// to whole pixels first: one from 10.2 to 19.6 counts as 10 to 20, so a node that the map covers
// by a fraction is not seen at that position.
std::set<int> CanvasDriver::nodesSeenBesideTheMiniMap() {
    std::set<int> seen;
    const QRect map = miniMapPlace();
    scrollEverywhere([&] {
        for (const NodeShape& node : scene().shaps)
            if (!node.box.toAlignedRect().intersects(map))
                seen.insert(node.nomer);
    });
    return seen;
}

} // namespace tiz
