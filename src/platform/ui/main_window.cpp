/*
 * Watches the whole application's events and acts on keys and clicks meant for this window before
 * its controls get them. eventFilter() sends a key press to takeKey(), which tries Esc and
 * Ctrl+F6, then leaves the key to a text box that needs it, and last offers it to the commands. A
 * mouse press activates the form around it and still goes on to the control.
 */
#include "platform/ui/main_window.h"

#include "platform/ui/form.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_stack.h"
#include "platform/ui/workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <utility>

namespace tiz {
namespace {

constexpr QSize toolIconSize(22, 22);

bool takesText(const QWidget& widget) {
    return widget.inherits("QLineEdit") || widget.inherits("QAbstractSpinBox") ||
           widget.inherits("QComboBox");
}

/// A text box keeps its Ctrl keys, except an Undo that would do nothing in it.
bool keepsKey(const QWidget& widget, const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::ControlModifier) || !takesText(widget))
        return false;
    const auto* edit = qobject_cast<const QLineEdit*>(&widget);
    // A spin box or an editable combo box holds its line edit as a child. If none is found, Undo
    // goes to the commands.
    if (!edit)
        edit = widget.findChild<const QLineEdit*>();
    return !key.matches(QKeySequence::Undo) || (edit && edit->isUndoAvailable());
}

} // namespace

MainWindow::MainWindow(Shell& shell, Commands& commands)
    : shell_(shell), commands_(commands), toolBar_(addToolBar("Навигация")) {
    setCentralWidget(new Workspace);
    menuBar()->setNativeMenuBar(false);
    statusBar()->setSizeGripEnabled(false);
    toolBar_->setMovable(false);
    toolBar_->setIconSize(toolIconSize);
    setContextMenuPolicy(Qt::NoContextMenu);
    qApp->installEventFilter(this);
}

void MainWindow::showOnWholeScreen() {
    setGeometry(screen()->availableGeometry());
    showMaximized();
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Noted whichever object gets the release, before the tests below, or escapeHeld_ could stay
    // set.
    if (event->type() == QEvent::KeyRelease)
        noteRelease(static_cast<QKeyEvent&>(*event));
    const bool key = event->type() == QEvent::KeyPress;
    if ((!key && event->type() != QEvent::MouseButtonPress) || !watched->isWidgetType())
        return false;
    const auto& receiver = static_cast<QWidget&>(*watched);
    if (receiver.window() != this || &receiver == menuBar())
        return false;
    if (key)
        return takeKey(receiver, static_cast<QKeyEvent&>(*event));
    activateFormAround(receiver);
    if (!receiver.isEnabled()) // the value being typed may be just what it is waiting for
        shell_.run([] {});
    return false;
}

bool MainWindow::takeKey(const QWidget& receiver, const QKeyEvent& key) {
    WindowStack& windows = shell_.windows();
    if (key.key() == Qt::Key_Escape) {
        // A first press finds false and closes the form; its repeats find true and are only
        // swallowed.
        const bool held = std::exchange(escapeHeld_, true) && key.isAutoRepeat();
        if (Form* form = windows.active(); form && !held)
            shell_.run([form] { form->close(); });
        return true;
    }
    if (key.keyCombination() == (Qt::ControlModifier | Qt::Key_F6)) {
        shell_.run([&] { windows.activateNext(); });
        return true;
    }
    // A control that ignores a key passes it to its parent, which the filter then sees as the
    // receiver; the focus widget is still the box being typed in.
    const QWidget* typingIn = focusWidget() ? focusWidget() : &receiver;
    if (keepsKey(*typingIn, key))
        return false;
    return commands_.pressKey(key.keyCombination(), windows.hasModal());
}

void MainWindow::noteRelease(const QKeyEvent& key) {
    // A held key may also send releases marked as repeats; clearing the flag on one would let the
    // next repeat close another form.
    if (key.key() == Qt::Key_Escape && !key.isAutoRepeat())
        escapeHeld_ = false;
}

void MainWindow::activateFormAround(const QWidget& clicked) {
    WindowStack& windows = shell_.windows();
    Form* form = windows.formAround(clicked);
    if (!form || form == windows.active() || windows.isBlocked(*form))
        return;
    // Taken before the activation, which may move the focus or delete the control; the pointer is
    // then null.
    const QPointer<QWidget> focused = focusWidget();
    shell_.run([&] { windows.activate(*form); });
    // A form may move the focus when it is activated, but the control that was clicked keeps it.
    if (focused == &clicked && windows.active() == form)
        focused->setFocus(Qt::MouseFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Keeps Qt from closing the window by itself; the request goes to the shell instead.
    event->ignore();
    shell_.cleanup();
}

} // namespace tiz
