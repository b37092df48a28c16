/*
 * Puts the diagram commands on the shell's toolbar, each as a button that is shown and enabled by
 * whether the viewer or the editor is open. The closures keep the shell by reference rather than
 * this object, so they go on working after it is gone. They look up the open window each time they
 * run and hold no diagram of their own. Flags passed by reference are read and flipped in place,
 * so they must outlive the buttons.
 */
#include "platform/diagram/forms/diagram_tools.h"

#include "platform/diagram/diagram.h"
#include "platform/diagram/forms/diagram_window.h"
#include "platform/diagram/forms/snapshot.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

namespace tiz::diagram {
namespace {

/// Only for buttons that are enabled, and so have a diagram.
Diagram& diagramOf(const Shell& shell) {
    return *DiagramWindow::find(shell)->diagram();
}

} // namespace

// Each half of the test drops out for the other window's buttons. With Viewer the second half is
// false whatever the editor does, with Editor the first half is, and with Both either open window
// is enough.
Condition DiagramTools::isOpen(ShownIn place) const {
    return [&shell = shell_, place] {
        return (place != ShownIn::Editor && shell.isOpen(window::viewer)) ||
               (place != ShownIn::Viewer && shell.isOpen(window::editor));
    };
}

// Sets no condition, unlike add, so the button does not depend on an open diagram. The name is
// copied into the closure, because the reference may end with the call.
void DiagramTools::addAlways(const QString& icon, const QString& tip, const QString& name) {
    shell_.addTool(icon, tip, [&shell = shell_, name] { shell.open(name); });
}

// The same condition governs showing and enabling. Actions given here may therefore count on
// DiagramWindow::find returning a window, which diagramOf dereferences without a test.
Command& DiagramTools::add(ShownIn place, const QString& icon, const QString& tip, Action action) {
    return shell_.addTool(icon, tip, std::move(action)).visibleWhen(isOpen(place)).enabledWhen(isOpen(place));
}

Command& DiagramTools::addSeparator(ShownIn place) {
    return shell_.addToolSeparator().visibleWhen(isOpen(place));
}

void DiagramTools::addKey(ShownIn place, const QString& key, Action action) {
    // The key needs a command to belong to, so a button without an icon is made and kept hidden.
    // The key's own text serves as its tip, and add still ties it to the window of this place.
    add(place, {}, key, std::move(action)).visibleWhen([] { return false; }).key(key);
}

void DiagramTools::addList(ShownIn place, const QStringList& entries,
                           const std::function<void(int)>& choose) {
    auto* list = new QComboBox;
    list->addItems(entries);
    // Keeps the keyboard focus where it was when the list is used.
    list->setFocusPolicy(Qt::NoFocus);
    // activated is emitted only for a choice by the user, also when the same entry is picked
    // again, so filling the list does not call choose. The closure copies choose and passes it
    // through the shell's run.
    QObject::connect(list, &QComboBox::activated,
                     [&shell = shell_, choose](int index) { shell.run([&] { choose(index); }); });

    // The list comes and goes with its separator, whose rules the shell applies.
    QAction& separator = addSeparator(place).entry();
    // A widget in a toolbar has to be shown and hidden through the action that addWidget returns;
    // setVisible on the list itself would not do it. The toolbar also takes ownership of the list.
    QAction* holder = shell_.toolBar().addWidget(list);
    // With holder as the context, the connection ends when holder is destroyed. Changing holder
    // emits its own signal and not the separator's, so this does not call itself.
    QObject::connect(&separator, &QAction::changed, holder, [&separator, holder] {
        holder->setVisible(separator.isVisible());
        holder->setEnabled(separator.isEnabled());
    });
}

void DiagramTools::addZoom(const std::vector<int>& percents, const std::function<int()>& level,
                           const std::function<void(int)>& choose) {
    addSeparator(ShownIn::Both);
    // Runs from the last level to level 0, so the smallest scale comes first: percents of 100, 75,
    // 50 give buttons for 50, 75, 100. The index is signed so that an empty list starts at -1 and
    // adds nothing.
    for (int own = static_cast<int>(percents.size()) - 1; own >= 0; --own) {
        const QString icon = QString("zoom_%1").arg(percents[own]);
        // choose gets the level, not the percentage. The closures copy own, icon and both
        // functions, since these end with the loop or the call. At level 1 of 100, 75, 50 only the
        // button for 100 has own < level and takes the "_larger" icon.
        add(ShownIn::Both, icon, QString("Масштаб-%1%").arg(percents[own]), [=] { choose(own); }).icon([=] {
            return own < level() ? icon + "_larger" : icon;
        });
    }
}

void DiagramTools::addWindows(const QString& search, const QString& settingsTip) {
    Shell& shell = shell_;
    addSeparator(ShownIn::Both);
    add(ShownIn::Both, "mini_map", "Открыть и закрыть окно навигации по схеме",
        [&shell] { DiagramWindow::find(shell)->toggleMiniMap(); });
    addSeparator(ShownIn::Both);
    add(ShownIn::Both, "find_node", "Поиск узлов и ветвей (F7)", [&shell, search] {
        shell.open(search);
    }).enabledWhen([&shell, search] {
          // Disabled while the search window is open, so neither the button nor F7 opens it again.
          return !shell.isOpen(search);
      }).key("F7");
    add(ShownIn::Both, "display_settings", settingsTip, [&shell] { shell.open(window::displaySettings); });
}

void DiagramTools::addUndoAndRedo() {
    Shell& shell = shell_;
    addSeparator(ShownIn::Editor);
    add(ShownIn::Editor, "undo", "Отменить изменения (Ctrl+Z)", [&shell] {
        diagramOf(shell).undo();
    }).enabledWhen([&shell] {
          // Asks the journal anew each time, through diagramOf, so it may be evaluated only while
          // a diagram window is open.
          return diagramOf(shell).journal().canUndo();
      }).key("Ctrl+Z");
    add(ShownIn::Editor, "redo", "Вернуть изменения (Ctrl+A)", [&shell] {
        diagramOf(shell).redo();
    }).enabledWhen([&shell] {
          return diagramOf(shell).journal().canRedo();
      }).key("Ctrl+A");
}

void DiagramTools::addSector(bool& psector) {
    // Captures the caller's flag itself, not the local reference, so the closure stays valid after
    // the return. It is called once for the first look and then handed over, so that icon and
    // caption follow each flip.
    const auto tip = [&psector]() -> QString {
        return psector ? "Одновременное перемещение всех участков линии ВКЛЮЧЕНО"
                       : "Одновременное перемещение всех участков линии ОТКЛЮЧЕНО";
    };
    const auto icon = [&psector]() -> QString { return psector ? "move_whole_line" : "move_one_segment"; };
    add(ShownIn::Editor, icon(), tip(), [&psector] { psector = !psector; }).icon(icon).caption(tip);
}

void DiagramTools::addLabelTicks(bool& pcntu, bool& pcntv) {
    addSeparator(ShownIn::Editor);
    addTick("Узлы", "Выводить названия или нумерацию узлов", pcntu);
    addTick("Ветви", "Выводить названия или нумерацию ветвей", pcntv);
}

void DiagramTools::addTick(const QString& caption, const QString& tip, bool& value) {
    const auto icon = [&value]() -> QString { return value ? "ticked" : "unticked"; };
    // The flag is flipped before the refresh, so that the scene is rebuilt with the new value.
    Command& tick = add(ShownIn::Editor, icon(), caption, [&shell = shell_, &value] {
        value = !value;
        diagramOf(shell).refresh();
    });
    QAction& entry = tick.icon(icon).entry();
    // add got the caption in place of a tip, because this button shows its text; the longer
    // explanation is set on the action afterwards.
    entry.setToolTip(tip);
    // Asks for text beside the icon on this one button and leaves the rest of the toolbar alone.
    // The cast gives null if the action has no tool button.
    if (auto* button = qobject_cast<QToolButton*>(shell_.toolBar().widgetForAction(&entry)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void DiagramTools::addSnapshot(const QString& folder, const QString& failure) {
    // Hands over the bare scene and not the stage, so the selection frame and the rubber line are
    // left out of the picture.
    add(ShownIn::Viewer, "snapshot", "Сделать снимок схемы", [&shell = shell_, folder, failure] {
        takeSnapshot(diagramOf(shell).stage().scene(), folder, shell.user(), failure);
    });
}

} // namespace tiz::diagram
