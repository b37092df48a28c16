/*
 * Puts what the user starts through run(), which stores the field being typed and hands the action
 * to the guard; the guard holds refresh() and actionFinished() as its callbacks. Named windows and
 * commands share one map of actions, and a window's action ends in openForm(), which recalls an
 * open form or makes a new one. The stage only moves forward: from Ending on nothing is opened or
 * refreshed, and once Ended run() does nothing.
 */
#include "platform/ui/shell.h"

#include "platform/ui/committing_user.h"
#include "platform/ui/frame.h"
#include "platform/ui/look.h"
#include "platform/ui/main_window.h"
#include "platform/ui/qt_user.h"
#include "platform/ui/window_stack.h"

#include <QApplication>
#include <QColorDialog>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>

#include <stdexcept>

namespace tiz {

// The guard's callbacks use windows_, commands_ and screen_, so no action may run before the body
// has made them. Each part below needs the ones made before it.
Shell::Shell(const QString& title, const QString& icon)
    : guard_([this] { refresh(); }, [this] { actionFinished(); }), commands_(*this) {
    setUpApplication();
    QApplication::setWindowIcon(iconNamed(icon));
    window_ = std::make_unique<MainWindow>(*this, commands_);
    window_->setWindowTitle(title);
    windows_ = std::make_unique<WindowStack>(window_->workspace(), [this] { guard_.commit(); });
    screen_ = std::make_unique<QtUser>(window_->workspace(), [this]() -> const QWidget* {
        const Form* form = windows_->active();
        return form ? &form->frame() : nullptr;
    });
    user_ = std::make_unique<CommittingUser>(guard_, *screen_);
    onError([this](const std::exception& error) { user().tell(error.what()); });
}

Shell::~Shell() {
    // Set first, so that a run() or refresh() set off while the forms are removed does nothing.
    stage_ = Stage::Ended;
    window_->hide();
    windows_->removeAll();
}

void Shell::addCommand(const QString& name, Action action) {
    named_[name] = std::move(action);
}

Menu Shell::addMenu(const QString& title) {
    return {*this, commands_, *window_->menuBar()->addMenu(title)};
}

Command& Shell::addMenuCommand(const QString& title, Action action) {
    return commands_.add(*window_->menuBar(), title, std::move(action));
}

Command& Shell::addTool(const QString& icon, const QString& tip, Action action) {
    Command& command = commands_.add(toolBar(), tip, std::move(action));
    command.entry().setIcon(iconNamed(icon));
    return command;
}

Command& Shell::addToolSeparator() {
    return commands_.add(toolBar(), {}, {});
}

QToolBar& Shell::toolBar() const {
    return window_->toolBar();
}

void Shell::show() {
    if (window_->isVisible())
        return;
    refresh();
    window_->showOnWholeScreen();
}

int Shell::exec() {
    // A cleanup() before this call had no event loop to stop, so the loop must not start now.
    if (hasEnded())
        return 0;
    show();
    inEventLoop_ = true;
    return QApplication::exec();
}

User& Shell::user() const {
    return *user_;
}

void Shell::run(const Action& action, const QString& what) {
    // Only the outermost action stores the input; a nested one would do it halfway through its
    // caller's work.
    if (!guard_.isRunning() && stage_ == Stage::Running)
        windows_->storeInput();
    // Tested after storeInput(), so an end reached there stops the action too. Ending still
    // passes, because cleanup() closes its forms through nested run() calls.
    if (hasEnded())
        return;
    // Only the outermost action is the user's own; the ones that it runs share its fate.
    const QScopedValueRollback named(userAction_, guard_.isRunning() ? userAction_ : what);
    guard_.run(action);
}

void Shell::refresh() {
    if (stage_ != Stage::Running)
        return;
    windows_->refresh();
    commands_.refresh(windows_->hasModal());
}

void Shell::actionFinished() {
    screen_->actionFinished();
    // Not at once: the action may have come from a button of a form that it closed.
    QTimer::singleShot(0, window_.get(), [this] {
        // The timer can fire in a nested event loop while another action is under way; closed
        // forms then wait for a later call.
        if (guard_.isIdle())
            windows_->destroyClosed();
    });
}

void Shell::popup(const QPoint& where, const std::vector<PopupEntry>& entries) {
    auto* menu = new QMenu(window_.get());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const PopupEntry& entry : entries) {
        // The action is copied, since `entries` may be gone when the user chooses.
        QAction* item = menu->addAction(plainCaption(entry.caption), window_.get(),
                                        [this, action = entry.action] { run(action); });
        item->setSeparator(!entry.action);
        item->setEnabled(entry.enabled);
    }
    menu->popup(where);
}

std::optional<QColor> Shell::chooseColour(const QColor& initial) {
    if (standIn_.chooseColour)
        return standIn_.chooseColour();
    QColorDialog dialog(initial, window_.get());
    guard_.wait([&] { screen_->runDialog(dialog); });
    return dialog.result() == QDialog::Accepted ? std::optional(dialog.selectedColor()) : std::nullopt;
}

void Shell::cleanup(double lingerSeconds) {
    run([&] {
        guard_.wait([&] {
            // A second call made while the forms are closing finds Ending here and returns, so the
            // loop below runs once.
            if (std::exchange(stage_, std::max(stage_, Stage::Ending)) != Stage::Running)
                return;
            // Each form closes in an action of its own, so that a fault in one loses nothing of the others.
            for (Form* form : windows_->forms()) {
                run([&] { windows_->dismiss(*form); });
                // Outside the nested run(), so that a form whose closing action failed there is
                // removed as well.
                windows_->remove(*form);
            }
            stage_ = Stage::Ended;
            // Even with 0 the exit waits until control is back in an event loop; 1.5 seconds
            // become 1500 ms.
            if (inEventLoop_)
                QTimer::singleShot(static_cast<int>(1000 * lingerSeconds), [] { QApplication::exit(0); });
            if (lingerSeconds == 0)
                window_->hide();
        });
    });
}

void Shell::open(const QString& name) {
    run([&] {
        const auto found = named_.find(name);
        // Thrown inside run(), so an unknown name is treated like any action that fails.
        if (found == named_.end())
            throw std::logic_error("No window or command is named " + name.toStdString());
        found->second();
    });
}

void Shell::openForm(const QString& name, const std::function<std::unique_ptr<Form>()>& make) {
    run([&] {
        if (stage_ != Stage::Running)
            return;
        show();
        if (Form* shown = find(name))
            return windows_->recall(*shown);
        std::unique_ptr<Form> made = make();
        // Taken before the move below, which leaves `made` empty; the form is still needed for the
        // wait.
        Form& form = *made;
        if (windows_->open(name, std::move(made)))
            guard_.wait([&] { waitFor(form); });
    });
}

void Shell::waitFor(Form& modal) {
    run([] {}); // shows the windows and menus as they are now
    if (standIn_.useModal)
        return standIn_.useModal(modal);
    windows_->waitUntilClosed(modal);
}

Form* Shell::find(const QString& name) const {
    return windows_->find(name);
}

bool Shell::close(const QString& name) {
    run([&] {
        if (Form* form = find(name))
            form->close();
    });
    // Also true when no such window was open.
    return !isOpen(name);
}

void Shell::closeAll(const QStringList& except) {
    run([&] {
        for (Form* form : windows_->forms())
            if (!except.contains(form->windowName()))
                windows_->dismiss(*form);
        windows_->activateLatest();
    });
}

void Shell::setStandIn(StandIn standIn) {
    standIn_ = std::move(standIn);
    user_->setTarget(standIn_.user ? *standIn_.user : *screen_);
}

} // namespace tiz
