/*
 * Starts tiz10 in one folder and ties its windows, menus and commands to the shell. The folder,
 * the context and the copy buffer are opened first, because the windows, menus and error handler
 * registered next refer to them; only then is the shell shown and are the first windows opened by
 * name. Commands that load or clean the database close the editors and then end the program.
 * Errors go through one handler, which may end it too.
 */
#include "dist/app/application.h"

#include "dist/app/areas.h"
#include "dist/core/forms/navigator_form.h"
#include "dist/core/forms/other_database_form.h"
#include "dist/core/forms/settings_form.h"
#include "dist/core/forms/transformer_form.h"
#include "dist/core/forms/wire_form.h"
#include "dist/core/hierarchy/clean_up.h"
#include "dist/core/start_up.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/report/report.h"
#include "platform/ui/about_box.h"
#include "platform/ui/calculator.h"
#include "shared/error_handler.h"
#include "shared/forms/load_graph_form.h"

namespace tiz::dist {
namespace {

// Serves both to open this window and to spare it in closeAll, so it is kept in one place.
constexpr char navigator[] = "poisk";

/// How long the main window stays to show the last notice of a command that ends the program, s.
constexpr double farewellSeconds = 2;

ErrorWording errorWording(const QString& lcname = {}) {
    return {.overflow = "Переполнение поля в базе данных (см. п. 3.1.2 Руководства)\n"
                        "Проверьте исходные данные по фидеру " +
                        lcname,
            .accessDenied =
                "Нет доступа или файл уже используется другим приложением. (см. п. 3.1.2 Руководства)\n"
                "Закройте ранее запущенное приложение (Excel) и повторите попытку",
            .questionTitle = "Произошла ошибка"};
}

void sHelp(Context& context) {
    // Without the manual in the folder the command does nothing.
    if (const auto manual = findFile(context.folder.filePath("Руководство ТИЗ-10.doc")))
        context.user.openFile(*manual);
}

} // namespace

Application::Application(QString folderPath) : folderPath_(std::move(folderPath)) {}

bool Application::start() {
    if (!openFolder())
        return false;
    shell_.setFolder(*folder_);
    // The handler reads context_, so it is set only after openFolder() has succeeded.
    shell_.onError([this](const std::exception& error) { wizerrorhandler(error); });
    addCoreWindows();
    menu10();
    addAreas(shell_, *context_);

    shell_.show();
    shell_.run([this] {
        startUp(*context_, [this](const Fault& fault) {
            // Reporting one fault can end the shell, through wizerrorhandler; faults that arrive
            // after that are dropped.
            if (!shell_.hasEnded())
                wizerrorhandler(fault);
        });
    });
    shell_.open("comm_inf");
    shell_.open(navigator);
    return true;
}

bool Application::openFolder() {
    User& user = shell_.user();
    if (!isWorkingFolder(folderPath_, user))
        return false;
    try {
        // Built from the inside out: the folder, then the context on it, then the buffer on the
        // context. A fault on the way leaves the later ones empty, and start() then stops before
        // anything uses them.
        buffer_.emplace(context_.emplace(folder_.emplace(folderPath_), user));
        return hasCurrentStructure(*context_);
    } catch (const Fault& fault) {
        if (fault.kind() == Fault::Kind::AccessDenied)
            tellAccessDenied(user, errorWording());
        else
            user.tell(fault.message());
        return false;
    }
}

void Application::addCoreWindows() {
    // The commands below keep this reference, so context_ must not be emplaced again once they are
    // registered.
    Context& context = *context_;
    shell_.addWindow<NavigatorForm>(navigator, context, *buffer_);
    shell_.addWindow<SettingsForm>("comm_inf", context);
    shell_.addWindow<WireForm>("kat_lin", context);
    shell_.addWindow<TransformerForm>("kat_tran", context);
    shell_.addWindow<LoadGraphForm>("tip_gr", context.folder, context.tables.tip_gr);
    shell_.addWindow<Calculator>("calculator");
    shell_.addCommand("sHelp", [&context] { sHelp(context); });
    shell_.addCommand("inform", [this] {
        shell_.open<AboutBox>("inform", "О программе ТИЗ-10-нр",
                              "Программа расчета потерь электроэнергии в радиальных сетях 6-20 и 0.4 кВ",
                              "Редакция-C4");
    });
}

void Application::menu10() {
    shell_.addMenuCommand("Выход", [this] { shell_.cleanup(); });

    Menu catalogues = shell_.addMenu("Справочники");
    catalogues.addWindow("Провода и кабели", "kat_lin");
    catalogues.addWindow("Трансформаторы", "kat_tran");
    catalogues.addWindow("Cуточные графики нагрузки", "tip_gr");
    catalogues.addWindow("Информация о расчетном периоде", "comm_inf");

    addDatabaseMenu();
    addHelpMenu();
}

void Application::addDatabaseMenu() {
    Menu menu = shell_.addMenu("Работа с БД");
    menu.add("Сохранить данные", [this] { save_inf(*context_); });
    menu.add("Загрузить данные без архива потерь", [this] { loadDataSet(Archive::Keep); });
    menu.add("Загрузить данные с архивом потерь", [this] { loadDataSet(Archive::Load); });
    menu.add("Добавить информацию в БД", [this] { add_inf(shell_, *context_, *buffer_); });
    menu.add("Очистка базы данных", [this] { cleanDatabase(); });
}

void Application::addHelpMenu() {
    Table<LoggedError>& save_err = context_->tables.save_err;
    Menu menu = shell_.addMenu("Помощь");
    menu.addCommand("Руководство", "sHelp").key("F1");
    menu.addCommand("О программе", "inform");
    menu.add("Просмотр журнала ошибок",
             [this, &save_err] { shell_.user().preview(errorLogReport(save_err)); });
    menu.add("Очистить журнал ошибок", [&save_err] { erase_e(save_err); });
    menu.addCommand("Калькулятор", "calculator");
}

void Application::loadDataSet(Archive archive) {
    // read_inf gets the closing of the editors as a callback and so picks the moment for it. The
    // program ends only if read_inf returns true; otherwise the user can go on working.
    if (read_inf(*context_, archive, [this] { closeEditors(); }))
        shell_.cleanup(farewellSeconds);
}

void Application::cleanDatabase() {
    closeEditors();
    clean_db(*context_);
    shell_.cleanup(farewellSeconds);
}

/// An open editor would write its old scheme back into tables that have been replaced meanwhile.
void Application::closeEditors() {
    // The navigator alone stays open. The commit comes second so that it includes whatever the
    // editors write to the tables while they close.
    shell_.closeAll({navigator});
    folder_->commit();
}

void Application::wizerrorhandler(const std::exception& error) {
    const QString& lcname = context_->lcname;
    // The feeder name completes the overflow message: with lcname "F1" its last line ends in "F1".
    // A true result from reportError ends the program at once, without the farewell delay.
    if (reportError(shell_.user(), *folder_, context_->tables.save_err, error, errorWording(lcname), lcname))
        shell_.cleanup();
}

} // namespace tiz::dist
