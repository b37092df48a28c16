#pragma once

#include "platform/ui/shell.h"

#include <memory>

namespace tiz::diagram {

class Canvas;
class Diagram;

/// The viewer or the editor of a diagram. A program has at most one of them open.
class DiagramWindow : public Form {
public:
    /// `dialogs` names the program's windows that work on the diagram and close with it.
    DiagramWindow(Shell& shell, std::shared_ptr<Diagram> diagram, QStringList dialogs);

    /// Builds the first scene and opens the mini-map and then the window `name`: the viewer or the editor.
    static void open(Shell& shell, const QString& name, std::shared_ptr<Diagram> diagram,
                     const QStringList& dialogs);
    /// The open viewer or editor, or null.
    static DiagramWindow* find(const Shell& shell);

    /// Dialogs share in owning it, because a closed form is destroyed only later.
    const std::shared_ptr<Diagram>& diagram() const { return diagram_; }
    void toggleMiniMap();

private:
    void onRefresh() override;
    void onClose() override;

    std::shared_ptr<Diagram> diagram_;
    QStringList dialogs_;
    Canvas* canvas_;
};

/// The open diagram as the program's own kind, or null.
template <class Kind>
std::shared_ptr<Kind> openDiagram(const Shell& shell) {
    const DiagramWindow* window = DiagramWindow::find(shell);
    return window ? std::static_pointer_cast<Kind>(window->diagram()) : nullptr;
}

/// Lets the shell open by name a `Window` that works on the open diagram, which is a `Kind`.
template <class Window, class Kind>
void addCompanion(Shell& shell, const QString& name) {
    shell.addCommand(name, [&shell, name] {
        if (const auto diagram = openDiagram<Kind>(shell))
            shell.open<Window>(name, diagram);
    });
}

} // namespace tiz::diagram
