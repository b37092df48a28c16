#pragma once

#include "platform/ui/action.h"

#include <exception>

namespace tiz {

class Folder;

using ErrorHandler = std::function<void(const std::exception&)>;

/// Makes every action of the user all or nothing: commits the folder after it, or rolls it back and reports.
class ActionGuard {
public:
    /// `refresh` brings the windows up to date; `finished` runs when the program turns to the user again.
    ActionGuard(Action refresh, Action finished);

    void setFolder(Folder& folder) { folder_ = &folder; }
    void setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }

    /// Runs an action and never throws. Within a running action it is a plain call, and shares that one's
    /// fate.
    void run(const Action& action);

    /// Commits what the running action has done so far, and then runs `waiting`, during which the user's
    /// actions are actions of their own.
    void wait(const Action& waiting);

    /// Commits what the running action has done so far.
    void commit();

    bool isRunning() const { return running_; }
    /// No action is running or waiting.
    bool isIdle() const { return depth_ == 0; }

private:
    void recover(const std::exception& error);
    void attempt(const Action& step);

    Action refresh_;
    Action finished_;
    ErrorHandler handler_;
    Folder* folder_ = nullptr;
    int depth_ = 0;
    bool running_ = false;
};

} // namespace tiz
