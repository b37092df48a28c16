#include "tizoc/app/menus.h"

#include "shared/forms/help_menu.h"

namespace tiz::tizoc {

namespace {

void addCatalogueMenu(Shell& shell) {
    const auto besideNoBranches = [&shell](const QString& name) {
        return [&shell, name] { return !shell.isOpen(name) && !shell.isOpen("grvtv"); };
    };
    Menu menu = shell.addMenu("Справочники");
    menu.addWindow("Графики нагрузки", "tip_gr");
    menu.addWindow("Статические характеристики нагрузки", "grstat");
    menu.addWindow("Граничные узлы районов", "grraion");
    menu.addWindow("Названия районов", "name_rn");
    menu.addCommand("Линии", "kat_lines").enabledWhen(besideNoBranches("kat_lines"));
    menu.addCommand("Трансформаторы", "kat_tr").enabledWhen(besideNoBranches("kat_tr"));
    menu.addWindow("Общая информация", "comm_inf");
}

void addDatabaseMenu(Shell& shell) {
    Menu menu = shell.addMenu("Работа с БД");
    menu.addCommand("Чтение информации из формата ЦДУ", "read_cdu");
    menu.addCommand("Вывод информации в формат ЦДУ", "save_cdu");
    menu.addSeparator();
    menu.addCommand("Сохранение файлов STUP1-STUP24", "save_stup");
    menu.addCommand("Чтение файлов STUP1-STUP24", "read_stup");
    menu.addSeparator();
    menu.addCommand("Перенос отображения схемы из другого файла", "read_graf");
    menu.addCommand("Перенос архива потерь и справочников", "go_arx");
    menu.addSeparator();
    menu.addCommand("Формирование названий ветвей по названиям граничных узлов", "go_nazv");
    menu.addCommand("Автоматическое формирование графической схемы", "graf");
    menu.addCommand("Создать пустую базу данных", "bd_null");
}

} // namespace

void addMenus(Shell& shell, Context& context) {
    shell.addMenuCommand("Выход", [&shell] { shell.cleanup(); });
    addCatalogueMenu(shell);
    addDatabaseMenu(shell);
    addHelpMenu(shell, context.tables.save_err);
}

} // namespace tiz::tizoc
