#include "platform/diagram/forms/diagram_window.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/canvas.h"
#include "platform/diagram/forms/mini_map_window.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/frame.h"
#include "platform/ui/shell.h"

#include <QEvent>
#include <QTimer>

#include <functional>

namespace tiz::diagram {
namespace {

/// Calls `moved` soon after the watched widget has moved, changed its size, or been shown or hidden; not at
/// once, since that may happen in the middle of a refresh.
class GeometryWatch : public QObject {
public:
    GeometryWatch(QObject& parent, std::function<void()> moved)
        : QObject(&parent), moved_(std::move(moved)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            QTimer::singleShot(0, this, moved_);
        return false;
    }

    std::function<void()> moved_;
};

} // namespace

DiagramWindow::DiagramWindow(Shell& shell, std::shared_ptr<Diagram> diagram, QStringList dialogs)
    : Form(shell, diagram->caption(), Maximized), diagram_(std::move(diagram)), dialogs_(std::move(dialogs)),
      canvas_(new Canvas(*this, *diagram_)), mapWatch_(new GeometryWatch(*canvas_, [this] {
          if (mapPlace() != diagram_->mapPlace())
              act([this] { keepClearOfMap(); });
      })) {
    dialogs_ << window::displaySettings << window::miniMap;
    setContent(custom(canvas_).named("canvas"));
}

void DiagramWindow::open(Shell& shell, const QString& name, std::shared_ptr<Diagram> diagram,
                         const QStringList& dialogs) {
    diagram->refresh();
    shell.open<MiniMapWindow>(window::miniMap, diagram);
    shell.open<DiagramWindow>(name, diagram, dialogs);
}

DiagramWindow* DiagramWindow::find(const Shell& shell) {
    DiagramWindow* viewer = shell.find<DiagramWindow>(window::viewer);
    return viewer ? viewer : shell.find<DiagramWindow>(window::editor);
}

void DiagramWindow::toggleMiniMap() {
    if (Form* map = shell().find(window::miniMap))
        map->setHidden(!map->isHidden());
    else
        shell().open<MiniMapWindow>(window::miniMap, diagram_);
}

void DiagramWindow::onRefresh() {
    keepClearOfMap();
    setTitle(diagram_->caption());
    canvas_->showChanges();
}

void DiagramWindow::keepClearOfMap() {
    if (const Form* map = shell().find(window::miniMap))
        map->frame().installEventFilter(mapWatch_); // again after each new opening, once only
    diagram_->keepClearOf(mapPlace());
}

QRect DiagramWindow::mapPlace() const {
    const Form* map = shell().find(window::miniMap);
    if (!map || map->isHidden())
        return {};
    const Frame& frame = map->frame();
    return {canvas_->mapFromGlobal(frame.mapToGlobal(QPoint())), frame.size()};
}

void DiagramWindow::onClose() {
    for (const QString& dialog : dialogs_)
        shell().close(dialog);
    diagram_->close();
}

} // namespace tiz::diagram
