#include "tiz10/app/menus.h"

#include "shared/forms/help_menu.h"
#include "shared/forms/shared_windows.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/hierarchy/clean_up.h"
#include "tiz10/core/transfer/data_set.h"

namespace tiz::tiz10 {
namespace {

/// How long the main window stays to show the last notice of a command that ends the program, s.
constexpr double farewellSeconds = 2;

/// An open editor would write its old scheme back into tables that have been replaced meanwhile.
void closeEditors(Shell& shell, Context& context) {
    shell.closeAll({window::navigator});
    context.folder.commit();
}

void loadDataSet(Shell& shell, Context& context, Archive archive) {
    if (read_inf(context, archive, [&] { closeEditors(shell, context); }))
        shell.cleanup(farewellSeconds);
}

void cleanDatabase(Shell& shell, Context& context) {
    closeEditors(shell, context);
    clean_db(context);
    shell.cleanup(farewellSeconds);
}

void addCatalogueMenu(Shell& shell) {
    Menu menu = shell.addMenu("Справочники");
    menu.addWindow("Провода и кабели", window::wires);
    menu.addWindow("Трансформаторы", window::transformers);
    menu.addWindow("Cуточные графики нагрузки", shared::window::loadGraphs);
    menu.addWindow("Информация о расчетном периоде", window::settings);
}

void addDatabaseMenu(Shell& shell, Context& context) {
    Menu menu = shell.addMenu("Работа с БД");
    menu.add("Сохранить данные", [&] { save_inf(context); });
    menu.add("Загрузить данные без архива потерь", [&] { loadDataSet(shell, context, Archive::Keep); });
    menu.add("Загрузить данные с архивом потерь", [&] { loadDataSet(shell, context, Archive::Load); });
    menu.addCommand("Добавить информацию в БД", window::addData);
    menu.add("Очистка базы данных", [&] { cleanDatabase(shell, context); });
}

} // namespace

void menu10(Shell& shell, Context& context) {
    shell.addMenuCommand("Выход", [&shell] { shell.cleanup(); });
    addCatalogueMenu(shell);
    addDatabaseMenu(shell, context);
    addHelpMenu(shell, context.tables.save_err);
}

} // namespace tiz::tiz10
