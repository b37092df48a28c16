/*
 * Passes the input of a widget to a diagram and paints the diagram's stage. Presses, releases,
 * wheel turns and new sizes go through `form_.act`, while a drag goes to the diagram directly and
 * only repaints. The last pointer position is kept, so that the cursor can be chosen anew when the
 * picture changes under a resting mouse.
 */
#include "platform/diagram/forms/canvas.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/scene_painter.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tiz::diagram {

Canvas::Canvas(Form& form, Diagram& diagram) : form_(form), diagram_(diagram) {
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // what lies under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt deliver the right button as ordinary presses and releases, which go to the diagram.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Canvas::showChanges() {
    shapePointer();
    update();
}

void Canvas::shapePointer() {
    const bool overFrame = diagram_.stage().hit(pointer_).kind == Hit::Frame;
    setCursor(overFrame ? Qt::SizeAllCursor : diagram_.pointerShape(pointer_));
}

bool Canvas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = diagram_.stage().tip(help->pos()).trimmed();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), "<p style='white-space:pre'>" + tip.toHtmlEscaped() + "</p>",
                           this);
    return true;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paint(painter, diagram_.stage());
}

void Canvas::resizeEvent(QResizeEvent*) {
    form_.act([this] { diagram_.resize(size()); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    pointer_ = event->position();
    form_.act([&] {
        std::vector<PopupEntry> entries;
        for (const MenuItem& item : diagram_.press(event->button(), pointer_))
            entries.push_back({item.text, item.action});
        if (!entries.empty())
            form_.shell().popup(mapToGlobal(pointer_.toPoint()), entries);
    });
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position();
    // Holds only when the left button is the sole one down; with a second button held, the move
    // just reshapes the cursor.
    if (event->buttons() == Qt::LeftButton) {
        diagram_.drag(pointer_);
        update();
    }
    shapePointer();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    pointer_ = event->position();
    form_.act([&] { diagram_.release(event->button(), pointer_); });
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press, so one that does not open the settings
    // is handled as a press; otherwise quick clicks would be lost.
    if (event->button() == Qt::LeftButton && diagram_.stage().hit(event->position()).kind == Hit::Background)
        form_.act([this] { form_.shell().open(window::displaySettings); });
    else
        mousePressEvent(event);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    const Hit hit = diagram_.stage().hit(event->position());
    if (hit.kind != Hit::Node)
        return;
    // Small turns add up until they reach a full step of 120: four events of 30 make one turn.
    // Events away from a node return earlier and leave the sum as it is.
    wheelAngle_ += event->angleDelta().y(); // a touchpad turns by fractions of a notch
    if (std::abs(wheelAngle_) < QWheelEvent::DefaultDeltasPerStep)
        return;
    const int turn = wheelAngle_ > 0 ? 1 : -1;
    // The excess is dropped, so a sum of 150 gives one turn and carries nothing over.
    wheelAngle_ = 0;
    form_.act([&] { diagram_.turnWheel(hit.index, turn); });
}

} // namespace tiz::diagram
