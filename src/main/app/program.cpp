/*
 * Starts the program in stages: the shell is shown, the folder and its tables are opened, then
 * windows and menus are added. Later stages dereference the context, so they run only after
 * openFolder has succeeded.
 */
#include "main/app/program.h"

#include "main/app/menus.h"
#include "main/core/error_handler.h"
#include "main/core/forms/core_windows.h"
#include "main/core/start_up.h"

namespace tiz::mainnet {

Program::Program(QString workingFolder) : path_(std::move(workingFolder)) {
    shell_.onError([this](const std::exception& error) {
        // An error can arrive before the context exists; it is then handled without a log.
        Table<LoggedError>* log = context_ ? &context_->tables.save_err : nullptr;
        if (wizerrorhandler(error, shell_.user(), log) == AfterError::EndProgram)
            shell_.cleanup();
    });
}

bool Program::start() {
    shell_.show();
    if (!openFolder()) {
        shell_.cleanup();
        return false;
    }
    ms_name(*context_, [this](const Action& step) { shell_.run(step); });
    addAreas();
    addMenus(shell_, *context_);
    shell_.open("comm_inf");
    shell_.open("main");
    // The error handler may have ended the shell while the first windows were opening.
    return !shell_.hasEnded();
}

bool Program::openFolder() {
    // Stays false unless the step reaches its last assignment.
    bool usable = false;
    shell_.run([&] {
        if (!checkWorkingFolder(path_, shell_.user()))
            return;
        shell_.setFolder(folder_.emplace(path_));
        usable = checkStructure(context_.emplace(*folder_, shell_.user()));
    });
    return usable;
}

void Program::addAreas() {
    addCoreWindows(shell_, *context_);
}

} // namespace tiz::mainnet
