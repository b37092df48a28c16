/*
 * Builds the help menu from named window commands and two actions that work on the error log
 * directly.
 */
#include "shared/forms/help_menu.h"

#include "platform/report/report.h"
#include "platform/ui/shell.h"
#include "shared/forms/shared_windows.h"

namespace tiz {

void addHelpMenu(Shell& shell, Table<LoggedError>& save_err) {
    Menu menu = shell.addMenu("Помощь");
    menu.addCommand("Руководство", shared::window::manual).key("F1");
    menu.addCommand("О программе", shared::window::about);
    // Both log actions hold references, so `save_err` must outlive the menu.
    menu.add("Просмотр журнала ошибок", [&] { shell.user().preview(errorLogReport(save_err)); });
    menu.add("Очистить журнал ошибок", [&] { erase_e(save_err); });
    menu.addCommand("Калькулятор", shared::window::calculator);
}

} // namespace tiz
