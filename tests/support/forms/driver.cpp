#include "support/forms/driver.h"

#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_stack.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tiz {
namespace {

/// What a task bar and a title bar leave of 1366×768, in the pixels of the windows: at 125 % display scaling
/// (QT_SCALE_FACTOR=1.25) these are larger, and fewer fit.
QSize mainWindowSize() {
    // At a scaling of 1.25 this gives 1366 / 1.25 = 1092.8 and 705 / 1.25 = 564, which toSize()
    // rounds to 1093×564.
    constexpr QSize screenPixels(1366, 705);
    return (QSizeF(screenPixels) / qApp->devicePixelRatio()).toSize();
}

} // namespace

Driver::Driver(Shell& shell) : shell_(shell) {
    // Colours are handed out in the order they were queued. An empty queue yields no colour
    // instead of an error.
    const auto nextColour = [this]() -> std::optional<QColor> {
        if (colours.empty())
            return std::nullopt;
        const QColor next = colours.front();
        colours.pop_front();
        return next;
    };
    shell_.setStandIn({&user, [this](Form& form) { useModal(form); }, nextColour});
    shell_.mainWindow().resize(mainWindowSize());
    shell_.mainWindow().show();
    settle();
}

Driver::~Driver() {
    // Comes first, so that the shell lets go of `user` and the lambdas before the members die.
    // Scripts left over are reported with ADD_FAILURE, because an exception leaving a destructor
    // would end the whole test run.
    shell_.setStandIn({});
    for (const ModalScript& script : modalScripts_)
        ADD_FAILURE() << "The modal window " << script.name.toStdString() << " never opened";
}

void Driver::fail(const QString& reason) const {
    QStringList open;
    for (const Form* form : shell_.windows().forms())
        open << form->windowName();
    // The four texts are filled in by one arg() call, so a "%1" inside a message or question stays
    // as it is. In a chain of calls it would be taken for a place to fill.
    const QString state =
        QString("\nopen windows: %1\nquestions: %2\nmessages: %3\nstatus texts: %4")
            .arg(shell_.hasEnded() ? "none, the program has ended" : open.join(", "),
                 user.questions.join(" | "), user.messages.join(" | "), user.statuses.join(" | "));
    throw std::runtime_error((reason + state).toStdString());
}

void Driver::settle() {
    if (shell_.mainWindow().isVisible() && !shell_.mainWindow().isActiveWindow())
        shell_.mainWindow().activateWindow();
    for (int pass = 0; pass < 3; ++pass) // a change of layout reaches the frame in several steps
        QCoreApplication::processEvents();
}

Window Driver::window(const QString& name) {
    if (!isOpen(name))
        fail("The window " + name + " is not open");
    return {*this, name};
}

bool Driver::isOpen(const QString& name) const {
    return shell_.isOpen(name);
}

QString Driver::activeWindow() const {
    const Form* form = shell_.windows().active();
    return form ? form->windowName() : QString();
}

// Several scripts may wait under one name; they are used in the order in which they were added.
void Driver::inModal(const QString& name, std::function<void(Window&)> script) {
    modalScripts_.push_back({name, std::move(script)});
}

// Errors are caught here because the program's own code lies between this call and the test, and
// Qt does not support exceptions passing through its event handling. The failure is recorded and
// the form removed, so the opening call can return and the test goes on.
void Driver::useModal(Form& form) {
    const QString name = form.windowName();
    try {
        const auto found = std::ranges::find(modalScripts_, name, &ModalScript::name);
        if (found == modalScripts_.end())
            fail("Nobody expects the modal window " + name + ": call inModal() first");
        // Copied and erased before it runs: erasing destroys the stored script, and the script
        // itself may call inModal(), which invalidates iterators into the deque. A form of the
        // same name opened from within then gets the next script.
        const auto script = found->run;
        modalScripts_.erase(found);
        settle();
        Window modal(*this, name);
        script(modal);
        if (shell_.windows().holds(form))
            modal.escape();
        if (shell_.windows().holds(form))
            fail("The modal window " + name + " refuses to close");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        shell_.windows().remove(form);
    }
}

// Only the part before a tab is compared, since menus put the shortcut after it: "Save\tCtrl+S" is
// found as "Save". The first match wins, and the captions passed on the way go into the failure
// message.
QAction& Driver::entryOf(const QWidget& place, const QString& caption) const {
    QStringList present;
    for (QAction* entry : place.actions()) {
        present << entry->text().section('\t', 0, 0);
        if (present.back().trimmed() == caption.trimmed())
            return *entry;
    }
    fail("There is no entry " + caption + " among: " + present.join(" | "));
}

// Without an entry the pad itself is the action. With one, the pad must have a menu.
QAction& Driver::menuEntry(const QString& pad, const QString& entry) {
    QAction& top = entryOf(*shell_.mainWindow().menuBar(), pad);
    return entry.isEmpty() ? top : entryOf(*top.menu(), entry);
}

// QAction::trigger() silently ignores an action that was explicitly disabled and does not care
// about visibility, so both are checked here.
void Driver::trigger(QAction& entry) {
    if (!entry.isEnabled() || !entry.isVisible())
        fail(entry.text() + " is disabled or hidden");
    entry.trigger();
    settle();
}

void Driver::menu(const QString& pad, const QString& entry) {
    trigger(menuEntry(pad, entry));
}

bool Driver::menuEnabled(const QString& pad, const QString& entry) {
    return menuEntry(pad, entry).isEnabled();
}

void Driver::tool(const QString& tip) {
    trigger(entryOf(shell_.toolBar(), tip));
}

bool Driver::toolShown(const QString& tip) {
    return entryOf(shell_.toolBar(), tip).isVisible();
}

void Driver::chooseTool(const QString& entry) {
    auto* list = shell_.toolBar().findChild<QComboBox*>();
    if (!list || !list->isVisible() || !list->isEnabled() || list->findText(entry) < 0)
        fail("The toolbar does not offer " + entry);
    // Setting the text from code does not emit activated(), which QComboBox keeps for the user's
    // choice, so it is emitted by hand.
    list->setCurrentText(entry);
    emit list->activated(list->currentIndex());
    settle();
}

void Driver::popup(const QString& entry) {
    QWidget* shown = QApplication::activePopupWidget();
    if (!shown)
        fail("No shortcut menu is showing");
    QAction& chosen = entryOf(*shown, entry);
    // Closed before the action runs, as a real click does; otherwise the popup would still hold
    // the input if the action opened a window.
    shown->close();
    trigger(chosen);
}

QWidget& Driver::focusedWidget() {
    QWidget* focus = shell_.mainWindow().focusWidget();
    return focus ? *focus : shell_.mainWindow();
}

// Only the first combination of a sequence is sent. The focus is asked for again before the
// release, because the press may have moved it or closed the window.
void Driver::key(const QString& keys) {
    const QKeyCombination combination = QKeySequence(keys)[0];
    if (combination.key() == Qt::Key_unknown)
        fail("There is no key " + keys);
    QTest::simulateEvent(&focusedWidget(), true, combination.key(), combination.keyboardModifiers(),
                         combination.key() == Qt::Key_Space ? " " : "", false);
    QTest::simulateEvent(&focusedWidget(), false, combination.key(), combination.keyboardModifiers(), {},
                         false);
    settle();
}

// Qt's key codes for Latin letters are those of the capitals, so "a" is sent with the code of "A"
// while the text keeps its case. The focus is looked up for each letter, so the rest follows if
// the first one opens an editor.
void Driver::type(const QString& text) {
    for (const QChar letter : text)
        QTest::simulateEvent(&focusedWidget(), true, letter.toUpper().unicode(), Qt::NoModifier, letter,
                             false);
}

void Driver::paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    key("Ctrl+V");
}

void Driver::screenshot(const QString& path) {
    shell_.mainWindow().grab(); // grids learn their widths from painting
    settle();
    shell_.mainWindow().grab().save(path);
}

} // namespace tiz
