#include "platform/ui/action_guard.h"

#include "platform/base/fault.h"
#include "platform/tables/folder.h"

#include <QScopedValueRollback>

namespace tiz {

ActionGuard::ActionGuard(Action refresh, Action finished)
    : refresh_(std::move(refresh)), finished_(std::move(finished)) {}

void ActionGuard::run(const Action& action) {
    if (running_)
        return action();
    const QScopedValueRollback running(running_, true);
    const QScopedValueRollback depth(depth_, depth_ + 1);
    try {
        action();
        commit(); // first, so that a fault in another window's refresh cannot undo the action
        refresh_();
        commit();
    } catch (const std::exception& error) {
        recover(error);
    }
    finished_();
}

void ActionGuard::wait(const Action& waiting) {
    commit();
    const QScopedValueRollback running(running_, false);
    waiting();
}

void ActionGuard::commit() {
    if (folder_)
        folder_->commit();
}

void ActionGuard::recover(const std::exception& error) {
    const auto* fault = dynamic_cast<const Fault*>(&error);
    qWarning("The action is rolled back: %s (%s)", error.what(), fault ? qPrintable(fault->place()) : "");
    if (folder_)
        folder_->rollback();
    attempt([&] { handler_(error); });
    attempt(refresh_);
}

/// A step of the recovery. Its own fault is only logged: reporting it could go on for ever.
void ActionGuard::attempt(const Action& step) {
    try {
        step();
        commit();
    } catch (const std::exception& error) {
        qWarning("Fault while recovering from another: %s", error.what());
        if (folder_)
            folder_->rollback();
    }
}

} // namespace tiz
