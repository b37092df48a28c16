/*
 * Links a form's controls with its frame, the shell and the window stack. What the user does goes
 * through act() to the shell, closing and hiding go to the stack, and refresh() updates the
 * controls.
 */
#include "platform/ui/form.h"

#include "platform/ui/frame.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_stack.h"

namespace tiz {

Form::Form(Shell& shell, const QString& title, int traits) : shell_(shell), traits_(traits) {
    const Action closeBox = [this] { act([this] { close(); }, "закрытие"); };
    frame_ = std::make_unique<Frame>(shell.windows().workspace(), has(NoCloseBox) ? Action() : closeBox,
                                     [this] { storeInput(); });
    frame_->setTitle(title);
    if (has(Maximized))
        frame_->maximize();
    unplaced_ = new QWidget(frame_.get());
    unplaced_->hide();
}

Form::~Form() = default;

User& Form::user() const {
    return shell_.user();
}

void Form::act(const Action& action, const QString& control) {
    const WindowStack& windows = shell_.windows();
    // A form that has left the stack ignores late signals from its widgets.
    if (!windows.holds(*this))
        return;
    const QString window = QString("окно «%1»").arg(frame_->title());
    shell_.run(
        [&] {
            // The action may close this very form, so the stack is asked again before onEdit().
            action();
            if (windows.holds(*this))
                onEdit();
        },
        control.isEmpty() ? window : control + ", " + window);
}

bool Form::close() {
    return shell_.windows().close(*this);
}

void Form::setHidden(bool hidden) {
    shell_.windows().setHidden(*this, hidden);
}

bool Form::isHidden() const {
    return frame_->isHidden();
}

void Form::setTitle(const QString& title) {
    frame_->setTitle(title);
}

void Form::setContent(const Item& content) {
    frame_->setContent(column({content}).widget());
}

void Form::storeInput() {
    // Counting by index keeps the loop valid even if storing an entry adds controls.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->storeInput();
}

void Form::refresh() {
    // All controls prepare before the first one refreshes, so that rules which look at other
    // controls' data find it current.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->prepare();
    onRefresh();
    bool shownOrHidden = false;
    for (const auto& control : controls_)
        shownOrHidden |= control->refresh();
    frame_->controlsRefreshed(shownOrHidden);
}

} // namespace tiz
