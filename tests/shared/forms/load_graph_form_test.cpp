/*
 * Drives the load graph window as a user would, by buttons, cells and keys, over a table in a
 * temporary folder. Each test starts with one graph of 24 equal hours, whose shape factors are all
 * 1.
 */
#include "shared/forms/load_graph_form.h"

#include "platform/tables/folder.h"
#include "platform/ui/shell.h"
#include "shared/forms/shared_windows.h"
#include "support/forms/driver.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tiz {
namespace {

using testing::ElementsAre;

struct LoadGraphFormTest : testing::Test {
    // The members are built before this body runs, so form exists before its window is opened
    // here. The tables must be created before the graph is appended.
    LoadGraphFormTest() {
        folder.createTables();
        LoadGraph flat{.n_gr = 1};
        flat.stup.fill(1);
        tip_gr.append(flat);
        shell.setFolder(folder);
        shell.open<LoadGraphForm>(shared::window::loadGraphs, folder, tip_gr);
    }

    QStringList factors() const { return {form.text("Кз"), form.text("Tay"), form.text("Кф**2")}; }

    TempFolder place;
    Folder folder{place.path()};
    Table<LoadGraph> tip_gr{folder, "tip_gr"};
    Shell shell{"Test", "tiz00"};
    Driver ui{shell};
    Window form{ui, shared::window::loadGraphs};
};

TEST_F(LoadGraphFormTest, ShapeFactorsFollowTheCurrentGraph) {
    EXPECT_TRUE(form.fitsScreen());
    form.press("Копировать");
    // The copy now has 23 hours at 1 and one at 25, so its mean is 48 / 24 = 2 and its mean square
    // 648 / 24 = 27. That gives 2 / 25 = 0.08, 27 / 625 = 0.0432 and 27 / 4 = 6.75.
    form.grid().enter(1, "24", "25");
    EXPECT_THAT(factors(), ElementsAre("0.0800", "0.0432", "6.7500"));

    form.grid().select(0);
    EXPECT_THAT(factors(), ElementsAre("1.0000", "1.0000", "1.0000"));

    form.press("Добавить");
    EXPECT_THAT(form.grid().texts("Номер"), ElementsAre("1", "1", "0"));
    // A new graph has no load, so there is nothing to divide by and the factors stay blank.
    EXPECT_THAT(factors(), ElementsAre("", "", ""));
}

TEST_F(LoadGraphFormTest, AFractionalStepWidensOnlyItsOwnHour) {
    shell.run([&] { tip_gr.edit(1).stup.fill(10000); });
    form.grid().enter(0, "3", "10000.5");
    EXPECT_EQ(form.grid().text(0, "3"), "10000.5");
    EXPECT_EQ(form.grid().text(0, "24"), "10000");
    EXPECT_THAT(form.layoutFaults(), ElementsAre()) << "hours 21 to 24 stay in sight";
}

TEST_F(LoadGraphFormTest, EscInTheMiddleOfACellStoresItAndTheSum) {
    form.grid().type(0, "3", "2,5");
    ui.key("Esc");

    EXPECT_FALSE(ui.isOpen(shared::window::loadGraphs));
    // A second, read-only folder reads the stored table instead of the one in memory. The sum is
    // 23 * 1 + 2.5 = 25.5.
    Folder onDisk(place.path(), Folder::Access::ReadOnly);
    EXPECT_EQ(Table<LoadGraph>(onDisk, "tip_gr")[1].stsum, 25.5);
}

TEST_F(LoadGraphFormTest, ImportBringsBackADeletedGraph) {
    form.press("Вывести графики нагрузки в файл tip_gr.xlsx");
    // Cancel answers the first deletion only, so the graph survives it and goes with the second.
    ui.user.answers = {Answer::Cancel};
    form.press("Удалить");
    EXPECT_EQ(form.grid().rowCount(), 1);
    form.press("Удалить");
    EXPECT_FALSE(form.isEnabled("Удалить"));

    form.press("Считать графики нагрузки из файла tip_gr.xlsx");
    EXPECT_THAT(form.grid().texts("Номер"), ElementsAre("1"));
    EXPECT_EQ(form.text("Кз"), "1.0000");
    EXPECT_EQ(ui.user.statuses.last(), "Ввод данных закончен ");
}

} // namespace
} // namespace tiz
