/*
 * Forwards requests to a replaceable target and decides which of them commit first. Those that
 * wait for the user go through `ActionGuard::wait`; status lines, notices, stop requests and
 * opening a file go straight through, and leave the running action whole for a rollback.
 */
#pragma once

#include "platform/base/user.h"
#include "platform/ui/action_guard.h"

namespace tiz {

/// Passes everything on to another User, and commits the running action before whatever waits for an answer.
class CommittingUser : public User {
public:
    CommittingUser(ActionGuard& guard, User& target) : guard_(guard), target_(&target) {}

    // The target is not owned, and has to live until it is replaced or this object is no longer
    // used.
    void setTarget(User& target) { target_ = &target; }

    Answer ask(const Question& question) override { return afterCommit(&User::ask, question); }
    void tell(const QString& text, const QString& title, Icon icon) override {
        guard_.wait([&] { target_->tell(text, title, icon); });
    }
    void status(const QString& text) override { target_->status(text); }
    void notice(const QString& text, double seconds) override { target_->notice(text, seconds); }
    void noticeBeside(const QString& text, const QRect& field) override {
        target_->noticeBeside(text, field);
    }
    void pause(const QString& text) override {
        guard_.wait([&] { target_->pause(text); });
    }
    bool stopRequested() override { return target_->stopRequested(); }
    void preview(const Report& report, Preview mode) override {
        // In the other modes the running action stays uncommitted, so a later fault can still undo
        // all of it.
        if (mode == Preview::Waiting)
            guard_.wait([&] { target_->preview(report, mode); });
        else
            target_->preview(report, mode);
    }
    void openFile(const QString& path) override { target_->openFile(path); }
    QString chooseFileToOpen(const FileRequest& request) override {
        return afterCommit(&User::chooseFileToOpen, request);
    }
    QString chooseFileToSave(const FileRequest& request) override {
        return afterCommit(&User::chooseFileToSave, request);
    }
    QString chooseFolder(const QString& prompt) override { return afterCommit(&User::chooseFolder, prompt); }

private:
    // If the commit throws, the question is never asked. Once it has been asked, a later fault
    // undoes only what was done after the commit. The call through the member pointer is still
    // virtual, so it reaches the target's own override.
    template <class Result, class Request>
    Result afterCommit(Result (User::*call)(const Request&), const Request& request) {
        Result result{};
        guard_.wait([&] { result = (target_->*call)(request); });
        return result;
    }

    ActionGuard& guard_;
    User* target_;
};

} // namespace tiz
