/*
 * Drives a whole program through its navigator, menus and windows, then checks the tables, the
 * tree or the files it leaves behind. Two helpers carry the navigator work: one presses a button
 * and types a name, the other selects an object and presses a button. Checks of stored data come
 * after the program has quit or restarted, so they read what reached the folder. Where two
 * programs exchange data, they meet only through a folder or file chosen by path.
 */
#include "shared/forms/shared_windows.h"
#include "support/edit_workbook.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/support/forms/navigator_buttons.h"
#include "tiz10/support/forms/test_program.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

void addNamed(TestProgram& program, const char* button, const QString& name) {
    program.navigator().press(button);
    program.ui().type(name);
    program.ui().key("Return");
}

void apply(TestProgram& program, const char* button, const KeyChain& object) {
    program.select(object);
    program.navigator().press(button);
}

TEST(DataCoreJourney, AnEmptyFolderIsRefused) {
    const TempFolder empty;
    Program program(empty.path());
    Driver ui(program.shell());

    EXPECT_FALSE(program.start());
    EXPECT_THAT(ui.user.statuses, ElementsAre("Неверный рабочий каталог!"));
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST(DataCoreJourney, ANetworkIsBuiltSavedAndLoadedElsewhere) {
    const TempFolder sets;
    TestProgram first;
    first.select({1});
    for (const QString name : {"Южный", "Подстанция", "Фидер", "Линия"})
        addNamed(first, addChildButton, name);
    // Each addition in the loop nests under the one before, so the feeder is {1, 1, 1, 1} and its
    // line {1, 1, 1, 1, 1}. Two pastes on that feeder make feeders 2 and 3, each with its own copy
    // of the line.
    apply(first, copyButton, {1, 1, 1, 1});
    apply(first, pasteButton, {1, 1, 1, 1});
    apply(first, pasteButton, {1, 1, 1, 1});
    EXPECT_NE(first.tables().fid04.find({1, 1, 1, 3, 1}), noRow);

    first.select({1});
    addNamed(first, addSiblingButton, "Второй ПЭС");
    addNamed(first, addChildButton, "Северный");
    apply(first, copyButton, {1, 1});
    // The move takes the district out of enterprise 1 and puts it ahead of Северный, which leaves
    // Новый without children in the tree below.
    apply(first, moveButton, {2, 1});
    const QStringList tree{"Новый",    "Второй ПЭС", ".Южный",   "..Подстанция", "...Фидер", "....Линия",
                           "...Фидер", "....Линия",  "...Фидер", "....Линия",    ".Северный"};
    EXPECT_EQ(first.tree(), tree);

    first.ui().menu("Справочники", "Провода и кабели");
    Window wires = first.ui().window(window::wires);
    wires.press("Добавить строку");
    wires.type("Марка провода", "ПС- 25");
    wires.press("Cохранить изменения");
    // Saving uses two queued choices, the folder and then the file in it; the load further down
    // needs the file alone.
    first.user().choices = {sets.path(), sets.filePath("сеть.RS")};
    first.ui().menu("Работа с БД", "Сохранить данные");
    EXPECT_EQ(first.user().statuses.last(), "Данные сохранены");
    first.quit();

    // The 1.5 is set only in the second program, so finding it after the load shows that the new
    // wire was added without overwriting this catalogue row.
    TestProgram second(FolderContent::Starter, [](Tables& tables) { tables.kat_lin.edit(1).zr = 1.5; });
    second.user().choices = {sets.filePath("сеть.RS")};
    second.ui().menu("Работа с БД", "Загрузить данные с архивом потерь");
    // Loading ends the program, so the loaded data is looked at after a restart.
    EXPECT_TRUE(second.shell().hasEnded());

    second.restart();
    EXPECT_EQ(second.tree(), tree);
    EXPECT_TRUE(wireCatalogue(second.tables().kat_lin).find("ПС- 25"));
    EXPECT_EQ(second.tables().kat_lin[1].zr, 1.5);
}

TEST(DataCoreJourney, ALoadGraphIsEditedInAWorkbook) {
    TestProgram program;
    program.ui().menu("Справочники", "Cуточные графики нагрузки");
    Window graphs = program.ui().window(shared::window::loadGraphs);
    graphs.press("Добавить");
    graphs.grid().enter(3, "Номер", "4");
    for (int hour = 13; hour <= 24; ++hour)
        graphs.grid().enter(3, QString::number(hour), "2");
    // Hours 1 to 12 stay 0 and hours 13 to 24 are 2: sum 24, mean 1, maximum 2. Mean over maximum
    // is 0.5, and the mean square 2 over the squared mean 1 is 2.
    EXPECT_THAT((QStringList{graphs.text("Кз"), graphs.text("Tay"), graphs.text("Кф**2")}),
                ElementsAre("0.5000", "0.5000", "2.0000"));

    graphs.press("Вывести графики нагрузки в файл tip_gr.xlsx");
    editWorkbook(program.path() + "/tip_gr.xlsx", {{"B5", 6}});
    graphs.press("Считать графики нагрузки из файла tip_gr.xlsx");
    graphs.closeBox();

    program.restart();
    const LoadGraph& graph = rowOf(program.tables().tip_gr, {4});
    // B5 holds the first hour of graph 4, so raising it from 0 to 6 lifts the sum from 24 to 30.
    EXPECT_EQ(std::tuple(graph.stup[0], graph.stsum), std::tuple(6, 30));
}

TEST(DataCoreJourney, ACentreIsTakenFromAnotherFolderWhichStaysUntouched) {
    TestProgram other(FolderContent::Demo);
    other.shell().run([&] {
        addCentre(other.tables(), {1, 9});
    }); // an orphan, which browsing must not delete
    const std::size_t sections = other.tables().uch_fid.under({1, 1, 1}).size();
    // Quitting comes before the snapshot of the files, so a later difference can only stem from
    // the browsing.
    other.quit();
    const auto before = filesOf(other.path());

    TestProgram program(FolderContent::Starter,
                        [](Tables& tables) { addCentre(tables, addDistrict(tables)); });
    program.user().choices = {other.path()};
    program.ui().menu("Работа с БД", "Добавить информацию в БД");
    Window window = program.ui().window(window::otherDatabase);
    program.select({1}, window::otherDatabase);
    window.press("Копировать");
    EXPECT_THAT(program.user().messages, ElementsAre("Копировать можно, начиная с уровня РЭС!"));
    program.select({1, 1, 1}, window::otherDatabase);
    window.press("Копировать");
    EXPECT_TRUE(window.shows("В буфер скопирован ЦП ПС 110/10 Заречье"));
    // Pasting on centre 1 adds a sibling, so the copy becomes {1, 1, 2} and its section rows
    // arrive under that new key.
    apply(program, pasteButton, {1, 1, 1});

    EXPECT_EQ(pathOf(program.tables(), {1, 1, 2}).pczp(), "ПС 110/10 Заречье");
    EXPECT_EQ(program.tables().uch_fid.under({1, 1, 2}).size(), sections);
    EXPECT_EQ(program.tables().uch_04.under({1, 1, 2}).size(), 8u);
    program.quit();
    EXPECT_TRUE(filesOf(other.path()) == before);
}

} // namespace
} // namespace tiz::tiz10
