#pragma once

#include "platform/ui/action.h"

#include <QStringList>

#include <vector>

namespace tiz {
class Command;
class Shell;
} // namespace tiz

namespace tiz::diagram {

/// The window in which a button of the toolbar is shown and its key works.
enum class ShownIn { Both, Viewer, Editor };

/// Adds to the shell's toolbar the buttons that the diagrams of both programs have, in the order of the
/// calls. The buttons outlive this object; what they are given by reference must outlive them.
class DiagramTools {
public:
    explicit DiagramTools(Shell& shell) : shell_(shell) {}

    /// A button that is always there and opens a window or runs a command of the shell.
    void addAlways(const QString& icon, const QString& tip, const QString& name);
    Command& add(ShownIn place, const QString& icon, const QString& tip, Action action);
    Command& addSeparator(ShownIn place);
    /// A hot key that works whether or not the button of the same action is enabled.
    void addKey(ShownIn place, const QString& key, Action action);
    /// A separator and a drop-down list, which starts at its first entry; `choose` gets the entry's index.
    void addList(ShownIn place, const QStringList& entries, const std::function<void(int)>& choose);

    /// One button for each level; `percents` lists the scales from level 0, the largest.
    void addZoom(const std::vector<int>& percents, const std::function<int()>& level,
                 const std::function<void(int)>& choose);
    /// The mini-map, the search window of this name, and the display settings.
    void addWindows(const QString& search, const QString& settingsTip);
    void addUndoAndRedo();
    /// The switch between dragging a whole line and dragging one of its segments.
    void addSector(bool& psector);
    /// The ticks for the editor's labels of nodes and of branches.
    void addLabelTicks(bool& pcntu, bool& pcntv);
    void addSnapshot(const QString& folder, const QString& failure);

private:
    Condition isOpen(ShownIn place) const;
    void addTick(const QString& caption, const QString& tip, bool& value);

    Shell& shell_;
};

} // namespace tiz::diagram
