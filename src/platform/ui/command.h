#pragma once

#include "platform/ui/action.h"

#include <QKeySequence>
#include <QString>

#include <deque>

class QAction;
class QMenu;
class QWidget;

namespace tiz {

class Shell;

/// A menu entry or a toolbar button, with the rules that the shell applies to it after every action.
class Command {
public:
    Command(Shell& shell, QAction* entry, Action action);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    Command& enabledWhen(Condition rule);
    Command& visibleWhen(Condition rule);
    /// Shows the command pressed or ticked while the rule holds.
    Command& checkedWhen(Condition rule);
    /// A changing caption, which is the tip of a toolbar button, and a changing drawing of resources/icons.
    Command& caption(std::function<QString()> rule);
    Command& icon(std::function<QString()> rule);
    /// A hot key such as "F3" or "Ctrl+Z". It works whether or not the command is shown, but not under a
    /// modal form (F1 excepted), and a field that is being typed in keeps its own Ctrl keys.
    Command& key(const QString& keys);

    QAction& entry() const { return *entry_; }

private:
    friend class Commands;

    bool isEnabled() const { return !enabled_ || enabled_(); }
    void trigger();
    QString description() const;
    void refresh(bool blocked);

    Shell& shell_;
    QAction* entry_;
    Action action_;
    Condition enabled_;
    Condition visible_;
    Condition checked_;
    std::function<QString()> caption_;
    std::function<QString()> icon_;
    QString shownIcon_;
    QKeySequence key_;
};

/// All commands of a program.
class Commands {
public:
    explicit Commands(Shell& shell) : shell_(shell) {}

    /// Adds an entry to a menu, a menu bar or a toolbar; without an action it is a separator.
    Command& add(QWidget& place, const QString& caption, Action action);
    /// Runs the command bound to the key; false if there is none.
    bool pressKey(const QKeySequence& key, bool blocked);
    /// `blocked`: a modal form is open.
    void refresh(bool blocked);

private:
    Shell& shell_;
    std::deque<Command> all_;
};

/// One pad of the menu bar.
class Menu {
public:
    Menu(Shell& shell, Commands& commands, QMenu& menu) : shell_(shell), commands_(commands), menu_(menu) {}

    Command& add(const QString& caption, Action action);
    /// An entry that opens the window `name`, and is disabled while that is open.
    Command& addWindow(const QString& caption, const QString& name);
    /// An entry that runs the command `name`.
    Command& addCommand(const QString& caption, const QString& name);
    void addSeparator();

private:
    Shell& shell_;
    Commands& commands_;
    QMenu& menu_;
};

} // namespace tiz
