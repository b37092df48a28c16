#pragma once

#include "platform/ui/action.h"

#include <QString>

#include <memory>
#include <vector>

class QEventLoop;
class QWidget;

namespace tiz {

class Form;

/// The open forms: which is active, which lies above which, and which a modal one blocks.
///
/// A modal form blocks every form that was opened before it. Those opened after it stay usable and above it.
class WindowStack {
public:
    /// `commit` stores what a form's closing actions have done, while a fault can still keep the form open.
    WindowStack(QWidget& workspace, Action commit);
    ~WindowStack();

    QWidget& workspace() const { return workspace_; }

    /// Shows the form; returns whether the caller must now wait for it to close.
    bool open(const QString& name, std::unique_ptr<Form> form);
    /// Handles events until the form is removed. It returns before the next key is read, so that whoever
    /// opened the form finishes its work before a second Esc can close that one too.
    void waitUntilClosed(const Form& form);
    /// Asks the form, runs its closing actions and removes it; false if it refuses.
    bool close(Form& form);
    /// Runs the closing actions and removes the form without asking it.
    void dismiss(Form& form);
    /// Removes the form as it is.
    void remove(Form& form);
    /// Removes and destroys all forms as they are.
    void removeAll();
    /// Destroys the closed forms. No code of theirs may be running.
    void destroyClosed();

    /// Brings an open form to the user, out from under a modal one if need be.
    void recall(Form& form);
    void activate(Form& form);
    /// If no form is active, turns to the one that was used last.
    void activateLatest();
    /// Turns to the form that has waited longest, among those that a click could reach.
    void activateNext();
    void setHidden(Form& form, bool hidden);

    /// The open forms, the latest first.
    std::vector<Form*> forms() const;
    Form* find(const QString& name) const;
    Form* formAround(const QWidget& widget) const;
    Form* active() const { return active_; }
    bool holds(const Form& form) const;
    bool isBlocked(const Form& form) const;
    bool hasModal() const;

    void storeInput();
    void refresh();

private:
    struct Entry {
        std::unique_ptr<Form> form;
        int raisedAt = 0; ///< on a counter of raisings
        bool closing = false;
        QEventLoop* waiting = nullptr;
    };

    std::vector<Entry>::iterator entryOf(const Form& form);
    std::vector<Form*> bottomToTop() const;
    void arrange();
    void setActive(Form* form);

    QWidget& workspace_;
    Action commit_;
    std::vector<Entry> open_; ///< in the order of opening
    std::vector<std::unique_ptr<Form>> closed_;
    Form* active_ = nullptr;
    int raisings_ = 0;
};

} // namespace tiz
