/*
 * Starts the program and ties its parts together. The folder, the context and the copy buffer are
 * set up first, then the error handler, the windows and commands of the areas, and the menus,
 * which reach those windows by name. Errors raised later come to one handler, which may end the
 * program.
 */
#include "tiz10/app/program.h"

#include "platform/base/fault.h"
#include "shared/error_handler.h"
#include "tiz10/app/menus.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/core/start_up.h"
#include "tiz10/diagram/forms/diagram_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/forms/feeder_sections_form.h"
#include "tiz10/entry/forms/line_sections_form.h"
#include "tiz10/results/forms/results_windows.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {
namespace {

// `lcname` ends the overflow text by naming the feeder whose data to check. It stays empty for
// errors at the start, when no feeder is being worked on.
ErrorWording errorWording(const QString& lcname = {}) {
    return {.overflow = "Переполнение поля в базе данных (см. п. 3.1.2 Руководства)\n"
                        "Проверьте исходные данные по фидеру " +
                        lcname,
            .inUse = "Нет доступа или файл уже используется другим приложением. (см. п. 3.1.2 Руководства)\n"
                     "Закройте ранее запущенное приложение (Excel) и повторите попытку",
            .questionTitle = "Произошла ошибка"};
}

/// The workbook buttons of the centre form and of the two section editors.
void addEntryWorkbooks(Shell& shell, Context& context) {
    // `context.current` is read when the command runs, so the workbook is that of the centre
    // current at that moment.
    shell.addCommand(window::centreWorkbook, [&context] { xcentre(context, context.current); });
    // The editor is looked up by name at each run, so the workbook takes the path and the sections
    // that it shows at that time.
    shell.addCommand(window::feederSectionsWorkbook, [&shell, &context] {
        const auto* editor = shell.find<FeederSectionsForm>(window::feederSections);
        xuchf(context, editor->path(), editor->shownSections());
    });
    shell.addCommand(window::lineSectionsWorkbook, [&shell, &context] {
        const auto* editor = shell.find<LineSectionsForm>(window::lineSections);
        xuchl(context, editor->path(), editor->shownSections());
    });
}

} // namespace

Program::Program(QString workingFolder) : path_(std::move(workingFolder)) {}

bool Program::start() {
    // Everything below dereferences `folder_` and `context_`, which are filled only by a
    // successful `openFolder`.
    if (!openFolder())
        return false;
    shell_.setFolder(*folder_);
    shell_.onError([this](const std::exception& error) { wizerrorhandler(error); });
    addAreas();
    menu10(shell_, *context_);

    shell_.show();
    shell_.run([this] {
        startUp(*context_, [this](const Fault& fault) {
            // A fault is not reported once the shell has ended.
            if (!shell_.hasEnded())
                wizerrorhandler(fault);
        });
    });
    shell_.open(window::settings);
    shell_.open(window::navigator);
    return true;
}

bool Program::openFolder() {
    User& user = shell_.user();
    // The path is checked before a `Folder` is made for it.
    if (!isWorkingFolder(path_, user))
        return false;
    try {
        // The calls run from the inside out: the folder, then the context made from it, then the
        // buffer made from the context. The members are declared in the same order, so they are
        // destroyed in reverse.
        buffer_.emplace(context_.emplace(folder_.emplace(path_), user));
        return hasCurrentStructure(*context_);
    } catch (const Fault& fault) {
        // The fault may come before the context exists, so this report uses neither the context
        // nor `wizerrorhandler`.
        reportStartError(user, fault, errorWording());
        return false;
    }
}

void Program::wizerrorhandler(const std::exception& error) {
    const QString& lcname = context_->lcname;
    // The result of `reportError` decides whether the program ends or goes on after the message.
    if (reportError(shell_.user(), *folder_, context_->tables.save_err, error, errorWording(lcname), lcname,
                    shell_.userAction()))
        shell_.cleanup();
}

void Program::addAreas() {
    // The core windows are the only area that is handed the copy buffer.
    addCoreWindows(shell_, *context_, *buffer_);
    addDiagramWindows(shell_, *context_);
    addEntryWindows(shell_, *context_);
    addResultsWindows(shell_, *context_);
    addEntryWorkbooks(shell_, *context_);
}

} // namespace tiz::tiz10
