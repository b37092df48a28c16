/*
 * Ties an open diagram to its canvas, its mini-map and its dialogs. The diagram is refreshed
 * before any window is made, and later refreshes of the form renew the title and the canvas.
 * Closing the window closes the dependent windows by name and then the diagram.
 */
#include "platform/diagram/forms/diagram_window.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/canvas.h"
#include "platform/diagram/forms/mini_map_window.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"

namespace tiz::diagram {

// The base is initialised first, so it can still read the caption before diagram is moved from.
// The canvas is built from the member diagram_ for the same reason.
DiagramWindow::DiagramWindow(Shell& shell, std::shared_ptr<Diagram> diagram, QStringList dialogs)
    : Form(shell, diagram->caption(), Maximized), diagram_(std::move(diagram)), dialogs_(std::move(dialogs)),
      canvas_(new Canvas(*this, *diagram_)) {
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
    // An existing map is only hidden or shown again; a new one is made when none is found.
    if (Form* map = shell().find(window::miniMap))
        map->setHidden(!map->isHidden());
    else
        shell().open<MiniMapWindow>(window::miniMap, diagram_);
}

void DiagramWindow::onRefresh() {
    setTitle(diagram_->caption());
    canvas_->showChanges();
}

void DiagramWindow::onClose() {
    for (const QString& dialog : dialogs_)
        shell().close(dialog);
    diagram_->close();
}

} // namespace tiz::diagram
