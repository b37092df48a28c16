/*
 * Shows the stage's mini-map in a passive window and turns a click on it into a scroll of the
 * diagram. The view holds no copy of the map but reads it from the present scene at each paint and
 * click, so a rebuilt scene needs only a repaint.
 */
#include "platform/diagram/forms/mini_map_window.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/scene_painter.h"
#include "platform/ui/frame.h"

#include <QMouseEvent>
#include <QPainter>

namespace tiz::diagram {
namespace {

class MapView : public QWidget {
public:
    MapView(Form& form, Diagram& diagram) : form_(form), diagram_(diagram) {
        setCursor(Qt::PointingHandCursor);
    }

private:
    const MiniMap& map() const { return diagram_.stage().scene().map; }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        paint(painter, map());
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The click's position in the view is turned into a scroll position by the map, and the
        // change is made as an action of the form.
        form_.act([&] { diagram_.scrollTo(map().scrollAt(event->position())); });
    }

    Form& form_;
    Diagram& diagram_;
};

} // namespace

MiniMapWindow::MiniMapWindow(Shell& shell, std::shared_ptr<Diagram> diagram)
    : Form(shell, "Навигация по схеме", OnTop | NoCloseBox | Passive), diagram_(std::move(diagram)),
      view_(new MapView(*this, *diagram_)) {
    setPlace(Qt::AlignRight | Qt::AlignBottom);
    setContent(custom(view_).named("map"));
}

void MiniMapWindow::onRefresh() {
    const QSize size = diagram_->stage().scene().map.size.toSize();
    // setFixedSize also sets the minimum size, which thus serves as the size used last. The frame
    // is shrunk only when the map's size has changed.
    if (view_->minimumSize() != size) {
        view_->setFixedSize(size);
        frame().shrinkToContent();
    }
    view_->update();
}

} // namespace tiz::diagram
