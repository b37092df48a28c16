#include "shared/forms/help_menu.h"

#include "platform/report/report.h"
#include "platform/ui/shell.h"

namespace tiz {

void addHelpMenu(Shell& shell, Table<LoggedError>& save_err) {
    Menu menu = shell.addMenu("Помощь");
    menu.addCommand("Руководство", "sHelp").key("F1");
    menu.addCommand("О программе", "inform");
    menu.add("Просмотр журнала ошибок", [&] { shell.user().preview(errorLogReport(save_err)); });
    menu.add("Очистить журнал ошибок", [&] { erase_e(save_err); });
    menu.addCommand("Калькулятор", "calculator");
}

} // namespace tiz
