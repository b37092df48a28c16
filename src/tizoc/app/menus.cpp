/*
 * Builds the menu bar of the shell from texts and the names of windows and commands. Nothing is
 * opened or run here: the entries only refer to names, which the areas of the program register
 * with the same shell. The order of calls is the order of the entries.
 */
#include "tizoc/app/menus.h"

#include "shared/forms/help_menu.h"
#include "shared/forms/shared_windows.h"
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/diagram/forms/diagram_windows.h"

namespace tiz::tizoc {

namespace {

void addCatalogueMenu(Shell& shell) {
    // Makes the condition for one entry: its own window and the branches window must both be
    // closed. The name is captured by value because the condition is kept after this function
    // returns; the shell is captured by reference and has to outlive its menus.
    const auto besideNoBranches = [&shell](const QString& name) {
        return [&shell, name] { return !shell.isOpen(name) && !shell.isOpen(window::branches); };
    };
    Menu menu = shell.addMenu("Справочники");
    menu.addWindow("Графики нагрузки", shared::window::loadGraphs);
    menu.addWindow("Статические характеристики нагрузки", window::characteristics);
    menu.addWindow("Граничные узлы районов", window::districtRanges);
    menu.addWindow("Названия районов", window::districts);
    menu.addCommand("Линии", window::wires).enabledWhen(besideNoBranches(window::wires));
    menu.addCommand("Трансформаторы", window::transformers)
        .enabledWhen(besideNoBranches(window::transformers));
    menu.addWindow("Общая информация", window::settings);
}

void addDatabaseMenu(Shell& shell) {
    Menu menu = shell.addMenu("Работа с БД");
    menu.addCommand("Чтение информации из формата ЦДУ", window::readCards);
    menu.addCommand("Вывод информации в формат ЦДУ", window::saveCards);
    menu.addSeparator();
    menu.addCommand("Сохранение файлов STUP1-STUP24", window::saveStages);
    menu.addCommand("Чтение файлов STUP1-STUP24", window::readStages);
    menu.addSeparator();
    menu.addCommand("Перенос отображения схемы из другого файла", window::takeDiagram);
    menu.addCommand("Перенос архива потерь и справочников", window::takeArchive);
    menu.addSeparator();
    menu.addCommand("Формирование названий ветвей по названиям граничных узлов", window::nameBranches);
    menu.addCommand("Автоматическое формирование графической схемы", window::layOut);
    menu.addCommand("Создать пустую базу данных", window::emptyNetwork);
}

} // namespace

void addMenus(Shell& shell, Context& context) {
    // Leaves by the same `cleanup` that ends a failed start.
    shell.addMenuCommand("Выход", [&shell] { shell.cleanup(); });
    addCatalogueMenu(shell);
    addDatabaseMenu(shell);
    addHelpMenu(shell, context.tables.save_err);
}

} // namespace tiz::tizoc
