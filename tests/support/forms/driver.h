#pragma once

#include "support/forms/window_driver.h"
#include "support/scripted_user.h"

#include <QColor>

class QAction;

namespace tiz {

class Form;
class Shell;

/// Works a program as its user does, through the real controls. Construct it before the program starts.
///
/// Messages, questions, previews and file choosers go to `user`, which answers from its script and remembers
/// them. What cannot be done, such as pressing a missing or disabled button, throws and so fails the test.
class Driver {
public:
    explicit Driver(Shell& shell);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    ScriptedUser user;
    std::deque<QColor> colours; ///< for the next colour choosers; given up when none are left

    /// The open form of that name.
    Window window(const QString& name);
    bool isOpen(const QString& name) const;
    /// The name of the active form.
    QString activeWindow() const;

    /// Says what to do in the modal form `name` when it next opens, so it comes BEFORE the press that opens
    /// it. If the script leaves the form open, Esc closes it. A modal form that nobody expects fails the
    /// test, and so does an expected one that never opens.
    void inModal(const QString& name, std::function<void(Window&)> script);

    /// Chooses a menu entry, or a pad that acts at once.
    void menu(const QString& pad, const QString& entry = {});
    bool menuEnabled(const QString& pad, const QString& entry = {});
    /// Presses the toolbar button with that tip.
    void tool(const QString& tip);
    bool toolShown(const QString& tip);
    /// Picks an entry of the toolbar's drop-down list.
    void chooseTool(const QString& entry);
    /// Chooses from the shortcut menu that is showing.
    void popup(const QString& entry);

    /// Presses a key wherever the focus is: "Esc", "F3", "Ctrl+Z", "Down", "Return", "Tab".
    void key(const QString& keys);
    /// Types wherever the focus is.
    void type(const QString& text);
    /// Puts the text on the clipboard and presses Ctrl+V wherever the focus is.
    void paste(const QString& text);

    /// Saves a picture of the whole main window, which is as large as on a screen of 1366×768.
    void screenshot(const QString& path);

    /// Lets the program handle what is pending. Needed only after events that a test sends by itself.
    void settle();
    Shell& shell() const { return shell_; }
    [[noreturn]] void fail(const QString& reason) const;

private:
    struct ModalScript {
        QString name;
        std::function<void(Window&)> run;
    };

    void useModal(Form& form);
    QAction& menuEntry(const QString& pad, const QString& entry);
    QAction& entryOf(const QWidget& place, const QString& caption) const;
    void trigger(QAction& entry);
    QWidget& focusedWidget();

    Shell& shell_;
    std::deque<ModalScript> modalScripts_;
};

} // namespace tiz
