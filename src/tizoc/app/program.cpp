/*
 * Starts the program in a fixed order: show the shell, open the folder, run the preparatory steps,
 * register windows, build menus and open the first two windows. Work goes through the shell's
 * `run`, whose errors come back to one handler here.
 */
#include "tizoc/app/program.h"

#include "shared/error_handler.h"
#include "tizoc/app/menus.h"
#include "tizoc/calc/forms/flow_windows.h"
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/start_up.h"
#include "tizoc/diagram/forms/diagram_windows.h"
#include "tizoc/results/forms/results_windows.h"

namespace tiz::tizoc {
namespace {

ErrorWording errorWording() {
    return {.overflow = "Переполнение поля в базе данных. Проверьте исходные данные",
            .inUse = "Файл уже используется другим приложением.",
            .questionTitle = "Ошибка"};
}

} // namespace

Program::Program(QString workingFolder) : path_(std::move(workingFolder)) {
    // Installed before the folder and context exist, so the handler must cope without them. It
    // captures `this`, which ties the program to its place in memory.
    shell_.onError([this](const std::exception& error) { wizerrorhandler(error); });
}

bool Program::start() {
    shell_.show();
    if (!openFolder()) {
        shell_.cleanup();
        return false;
    }
    ms_name(*context_, [this](const Action& step) { shell_.run(step); });
    // Windows are opened by name below, so they have to be registered first.
    addAreas();
    addMenus(shell_, *context_);
    shell_.open(window::settings);
    shell_.open(window::main);
    // An error on the way may have ended the shell through the handler.
    return !shell_.hasEnded();
}

bool Program::openFolder() {
    // Stays false if the check fails or a step throws.
    bool usable = false;
    shell_.run([&] {
        if (!isWorkingFolder(path_, shell_.user()))
            return;
        shell_.setFolder(folder_.emplace(path_));
        usable = hasCurrentStructure(context_.emplace(*folder_, shell_.user()));
    });
    return usable;
}

void Program::wizerrorhandler(const std::exception& error) {
    if (!context_)
        reportStartError(shell_.user(), error, errorWording());
    else if (reportError(shell_.user(), *folder_, context_->tables.save_err, error, errorWording(), {},
                         shell_.userAction()))
        shell_.cleanup();
}

void Program::addAreas() {
    addCoreWindows(shell_, *context_);
    addMethodWindows(shell_, *context_);
    addFlowWindows(shell_, *context_);
    addDiagramWindows(shell_, *context_);
    addResultsWindows(shell_, *context_);
}

} // namespace tiz::tizoc
