/*
 * Keeps two orders of the open forms: the order of opening, in open_, decides which are blocked,
 * and the raising counter decides which was used last and, within a layer, which lies higher. A
 * change ends in arrange(), which disables blocked forms and restacks the frames. A form leaves
 * through remove(), which parks it in closed_, because its own code may still be running;
 * destroyClosed() frees it later. Hooks of a form can open or close forms, so entries are looked
 * up again after such calls and not kept.
 */
#include "platform/ui/window_stack.h"

#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/look.h"

#include <QEventLoop>
#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <tuple>

namespace tiz {

WindowStack::WindowStack(QWidget& workspace, Action commit)
    : workspace_(workspace), commit_(std::move(commit)) {}

// Defined here, where Form is a complete type, as the unique_ptr members need.
WindowStack::~WindowStack() = default;

bool WindowStack::open(const QString& name, std::unique_ptr<Form> opened) {
    Form& form = *opened;
    form.name_ = name;
    form.frame().setObjectName(name);
    // Entered before any of its hooks run, so that they already find the form in the stack. A
    // fault in them takes it out again without closing actions.
    open_.push_back({std::move(opened), ++raisings_});
    try {
        form.refresh();
        form.frame().place(form.place_, form.size_);
        form.frame().show();
        arrange();
        if (!form.has(Form::Passive))
            setActive(&form);
        form.onOpen();
        // onOpen() may have closed the form or turned to another, which then keeps the activation.
        if (active_ == &form)
            form.onActivate();
    } catch (...) {
        remove(form);
        activateLatest();
        throw;
    }
    return holds(form) && form.has(Form::Modal);
}

void WindowStack::waitUntilClosed(const Form& form) {
    // Nothing would end the loop for a form that is already gone, since remove() is what quits it.
    if (!holds(form))
        return;
    QEventLoop loop;
    entryOf(form)->waiting = &loop;
    loop.exec();
    if (holds(form)) // the whole application is quitting
        entryOf(form)->waiting = nullptr;
}

bool WindowStack::close(Form& form) {
    // A closing action that closes its own form again gets true here and does not start a second
    // round.
    if (!holds(form) || entryOf(form)->closing)
        return true;
    if (!form.mayClose())
        return false;
    dismiss(form);
    activateLatest();
    return true;
}

void WindowStack::dismiss(Form& form) {
    if (holds(form) && !std::exchange(entryOf(form)->closing, true)) {
        // If onClose() or commit_() throws, the form stays open and can be closed again later. It
        // also runs on success, just before the removal.
        const auto reopenAfterFault = qScopeGuard([&] {
            if (holds(form))
                entryOf(form)->closing = false;
        });
        form.onClose();
        commit_();
    }
    remove(form);
}

void WindowStack::remove(Form& form) {
    if (!holds(form))
        return;
    // Done before the form leaves open_, so that active_ does not point to a closed form.
    if (active_ == &form)
        setActive(nullptr);
    const auto entry = entryOf(form);
    if (entry->waiting)
        entry->waiting->quit();
    closed_.push_back(std::move(entry->form));
    open_.erase(entry);
    form.frame().hide();
    // Comes after the erasure, so that forms which a modal one blocked are enabled again.
    arrange();
}

void WindowStack::removeAll() {
    setActive(nullptr);
    for (Form* form : forms())
        remove(*form);
    destroyClosed();
}

void WindowStack::destroyClosed() {
    closed_.clear();
}

void WindowStack::recall(Form& form) {
    // Moves the form to the end, as if opened last. With A, B and a modal M open, recalling A
    // gives B, M, A: A is free, B stays blocked. A modal form keeps its place, or it would block
    // those opened after it.
    if (isBlocked(form) && !form.has(Form::Modal))
        std::rotate(entryOf(form), entryOf(form) + 1, open_.end());
    form.frame().show();
    activate(form);
}

void WindowStack::activate(Form& form) {
    if (isBlocked(form))
        return;
    // Counts as a new use even if the form is already active; onActivate() runs only on a change.
    entryOf(form)->raisedAt = ++raisings_;
    arrange();
    if (active_ == &form || form.has(Form::Passive))
        return;
    setActive(&form);
    form.onActivate();
}

void WindowStack::setHidden(Form& form, bool hidden) {
    if (hidden && active_ == &form)
        setActive(nullptr);
    // A form that is no longer open stays hidden, whatever is asked.
    form.frame().setHidden(hidden || !holds(form));
    activateLatest();
}

void WindowStack::setActive(Form* form) {
    if (active_)
        active_->frame().setActive(false);
    showInStatusLine(workspace_, {}); // a tip of the form that is left
    active_ = form;
    if (active_)
        active_->frame().setActive(true);
}

void WindowStack::activateLatest() {
    const Entry* latest = nullptr;
    for (const Entry& entry : open_) {
        const Form& form = *entry.form;
        const bool usable =
            !entry.closing && !form.isHidden() && !form.has(Form::Passive) && !isBlocked(form);
        if (usable && (!latest || entry.raisedAt > latest->raisedAt))
            latest = &entry;
    }
    // Waits until the loop is over, because activate() runs a hook that may change open_.
    if (latest && !active_)
        activate(*latest->form);
}

void WindowStack::activateNext() {
    std::vector<Form*> inReach;
    for (Form* form : bottomToTop()) {
        if (form->isHidden() || form->has(Form::Passive) || isBlocked(*form))
            continue;
        // A maximized form covers all that lies below it, so those are out of a click's reach.
        if (form->has(Form::Maximized))
            inReach.clear();
        inReach.push_back(form);
    }
    if (!inReach.empty())
        activate(
            *std::ranges::min(inReach, {}, [this](const Form* form) { return entryOf(*form)->raisedAt; }));
}

std::vector<Form*> WindowStack::bottomToTop() const {
    // Each modal form starts a layer and lies lowest in it, with ordinary forms above it and OnTop
    // ones highest. Opened as A, modal M, B, they stay in that order even if M is raised last. The
    // raising number is unique, so no two keys collide.
    std::map<std::tuple<int, bool, bool, int>, Form*> sorted;
    int layer = 0;
    for (const Entry& entry : open_) {
        const bool modal = entry.form->has(Form::Modal);
        layer += modal;
        sorted[{layer, !modal, entry.form->has(Form::OnTop), entry.raisedAt}] = entry.form.get();
    }
    std::vector<Form*> order;
    for (const auto& [height, form] : sorted)
        order.push_back(form);
    return order;
}

void WindowStack::arrange() {
    if (active_ && isBlocked(*active_))
        setActive(nullptr);
    for (Form* form : bottomToTop()) {
        form->frame().setEnabled(!isBlocked(*form));
        form->frame().raise();
    }
}

// Returns a copy, so callers can close forms while they go through it.
std::vector<Form*> WindowStack::forms() const {
    std::vector<Form*> latestFirst;
    for (auto entry = open_.rbegin(); entry != open_.rend(); ++entry)
        latestFirst.push_back(entry->form.get());
    return latestFirst;
}

std::vector<WindowStack::Entry>::iterator WindowStack::entryOf(const Form& form) {
    return std::ranges::find(open_, &form, [](const Entry& entry) { return entry.form.get(); });
}

Form* WindowStack::find(const QString& name) const {
    for (Form* form : forms())
        if (form->name_ == name)
            return form;
    return nullptr;
}

Form* WindowStack::formAround(const QWidget& widget) const {
    for (Form* form : forms())
        if (form->frame().isAncestorOf(&widget))
            return form;
    return nullptr;
}

// Compares addresses only and does not touch the form.
bool WindowStack::holds(const Form& form) const {
    return std::ranges::any_of(open_, [&](const Entry& entry) { return entry.form.get() == &form; });
}

// Looks from the latest form back: reaching the form before any modal one means it is free, so a
// modal form does not block itself. One that is not open counts as blocked.
bool WindowStack::isBlocked(const Form& form) const {
    for (const Form* later : forms()) {
        if (later == &form)
            return false;
        if (later->has(Form::Modal))
            return true;
    }
    return true;
}

bool WindowStack::hasModal() const {
    return std::ranges::any_of(open_, [](const Entry& entry) { return entry.form->has(Form::Modal); });
}

void WindowStack::storeInput() {
    for (Form* form : forms())
        form->storeInput();
}

void WindowStack::refresh() {
    for (Form* form : forms())
        if (holds(*form))
            form->refresh();
}

} // namespace tiz
