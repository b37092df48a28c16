#pragma once

#include "platform/base/user.h"
#include "platform/diagram/stage.h"
#include "platform/diagram/undo_journal.h"

#include <functional>
#include <vector>

namespace tiz::diagram {

struct MenuItem {
    QString text; ///< empty for a separator
    std::function<void()> action;
};

/// A shortcut menu that a press asks for; empty for none.
using ShortcutMenu = std::vector<MenuItem>;

enum class DiagramMode { View, Edit };

/// An open diagram without its widgets: what its window and mini-map show, and where their input goes.
/// Each program derives its own, with its scene builder and its mouse states.
class Diagram {
public:
    explicit Diagram(DiagramMode mode) : mode_(mode) {}
    virtual ~Diagram() = default;

    /// Whether this is the editor, not the viewer.
    bool pred_sx() const { return mode_ == DiagramMode::Edit; }
    const Stage& stage() const { return stage_; }
    const UndoJournal& journal() const { return journal_; }
    virtual QString caption() const = 0;
    virtual Qt::CursorShape pointerShape(QPointF pointer) const = 0;

    /// Builds the scene anew from the rows, which ends any selection.
    virtual void refresh() = 0;
    /// These refresh the diagram when they change something. A new size keeps the top left corner of the
    /// picture where it was, as near as whole scroll steps allow, since a step is a part of the window; a
    /// node just found stays found, and in view.
    void resize(QSize form);
    void scrollTo(Scroll scroll);
    void undo();
    void redo();
    /// What remains to be done when the window closes.
    virtual void close() {}
    /// Frees the mouse, which the dialog of a picked row may have held.
    virtual void dialogClosed() = 0;

    virtual ShortcutMenu press(Qt::MouseButton button, QPointF point) = 0;
    /// The pointer moves with the left button held. Changes no rows.
    virtual void drag(QPointF pointer) = 0;
    virtual void release(Qt::MouseButton button, QPointF point) = 0;
    /// The wheel turns over a node's symbol, by +1 forward or -1 backward.
    virtual void turnWheel(std::size_t node, int turn) = 0;

protected:
    /// Builds the scene anew for another size of the window, as the last build was asked for: a node just
    /// found stays found.
    virtual void refit() { refresh(); }
    /// Puts up a newly built scene and takes over its scroll position, which a search may have changed.
    void show(Scene scene);
    /// Ends a drag of the background at `pointer`. Returns whether it counted as a scroll step; the caller
    /// then refreshes.
    bool endScrollDrag(QPointF pointer);

    using FragmentEdit = std::function<void(const Selection&)>;
    /// The menus of the middle button, on the selection frame and beside it. Each choice ends with a refresh.
    ShortcutMenu fragmentMenu(User& user, const FragmentEdit& copy, const FragmentEdit& remove);
    ShortcutMenu pasteMenu(const std::function<void()>& paste);

    Stage stage_;
    UndoJournal journal_;
    QSize form_{1356, 658}; ///< the whole window; that of a small screen until a window tells its own
    Scroll scroll_;

private:
    DiagramMode mode_;
};

} // namespace tiz::diagram
