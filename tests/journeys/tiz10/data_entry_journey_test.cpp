/*
 * Takes data entry from newly added objects to finished reports, driving the feeder, centre and
 * district forms and checking the tables and exported workbooks. The fixture leaves the new
 * feeder's form open, and both tests go on from there. A window that opens modally gets its script
 * registered first, and the later call that opens the window runs it. Questions, previews, opened
 * files and statuses gather in the user object, so an index into them depends on the order of the
 * steps.
 */
#include "platform/workbook/xlsx_reader.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/support/forms/test_program.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

/// Starts from an empty folder, and adds a district, a centre and a feeder in the navigator.
struct DataEntryJourney : testing::Test, TestProgram {
    // Each pass adds a child under the object made by the pass before: {1} gets {1, 1}, which gets
    // {1, 1, 1}, which gets {1, 1, 1, 1}. The last call opens the form of that feeder.
    void SetUp() override {
        for (const KeyChain& parent : {parentOf(district), district, centre}) {
            select(parent);
            navigator().press("Cоздать новый объект нижнего уровня");
            ui().key("Return");
        }
        enter(feeder);
    }

    /// A sheet of the workbook that was opened last.
    ImportedSheet sheet(int number = 1) {
        return readSheet(user().openedFiles.value(user().openedFiles.size() - 1), number);
    }

    const KeyChain district{1, 1}, centre{1, 1, 1}, feeder{1, 1, 1, 1};
};

TEST_F(DataEntryJourney, FromAnEmptyFolderToTheLossReport) {
    Window form = ui().window(window::feeder), editor(ui(), window::feederSections);
    form.type("enerp", "100");
    // Answering No keeps the section window shut. The second press asks again and this time
    // creates the sections 0-1 and 1-2.
    user().answers = {Answer::No};
    form.press("Информация об участках фидера");
    EXPECT_FALSE(ui().isOpen(window::feederSections));
    form.press("Информация об участках фидера");
    EXPECT_EQ(user().questions.last(), "Для данного фидера нет участков - добавить?");
    EXPECT_THAT(editor.grid().texts("Начало"), ElementsAre("0", "1"));
    EXPECT_THAT(editor.grid().texts("Конец"), ElementsAre("1", "2"));
    editor.press("Просмотр");
    const QString printed = user().previews.at(0).plainText();
    EXPECT_TRUE(printed.contains("AC- 70") && printed.contains("TM- 400"));
    editor.press("Вывод в Excel");
    EXPECT_EQ(sheet().row(8)["D"].text(), "TM- 400"); // not yet stored

    editor.closeBox();
    // Closing the box stores the sections but prints nothing, so the preview count stays at one.
    EXPECT_EQ(user().previews.size(), 1u);
    form.turnTo("Обобщенные параметры");
    // The sums come from the two stored sections: one TM- 400 transformer and one wire of length
    // 1.00.
    EXPECT_EQ(form.text("st_sum"), "400");
    EXPECT_EQ(form.text("kol_tr"), "1");
    EXPECT_EQ(form.text("dl_sum"), "1.00");

    form.press("Информация об участках фидера");
    editor.press("Удалить");
    EXPECT_FALSE(editor.isEnabled("Удалить"));
    editor.press("Выход без сохранения");
    // Leaving without saving drops the deletion, so both rows are still in the table.
    EXPECT_EQ(tables().uch_fid.under(feeder).size(), 2u);
    form.escape();

    ui().inModal(window::centre, [&](Window& centreForm) {
        centreForm.press("Расчет потерь");
        centreForm.press("Вывод в Excel");
    });
    enter(centre);
    EXPECT_EQ(user().previews.at(1).layout, "potery");
    const Feeder& calculated = rowOf(tables().fider, feeder);
    EXPECT_EQ(calculated.enerp, 100);
    // 0.95 × 744 hours is 706.8 kWh, and dividing by 1000 gives about 0.707; the result may differ
    // from that by 0.08.
    EXPECT_NEAR(calculated.dwp_sumxx, 0.95 * 744 / 1000, 0.08); // 0.95 kW through January
    EXPECT_GT(calculated.dwp_sum, 0);
    EXPECT_NEAR(sheet(2).row(9)["I"].number(), calculated.dwps, 1e-9);
    EXPECT_EQ(sheet(6).row(7)["C"].text(), "TM- 400");
}

TEST_F(DataEntryJourney, LinesAreGeneratedCopiedExchangedAndDeleted) {
    Window feederForm = ui().window(window::feeder), list(ui(), window::lineList);
    feederForm.press("Информация о линиях 0.4 кВ");
    list.press("Добавить");
    list.grid("fid04_1").enter(0, "Дл. маг.", "0.3");
    list.grid("fid04_1").type(0, "3ф отв.", "0.2");
    list.press("Cформировать схемы линий");
    ui().inModal(window::lineSections, [](Window& editor) {
        EXPECT_THAT(editor.grid().texts("Элемент"), ElementsAre("AC- 35", "AC- 35"));
        EXPECT_THAT(editor.grid().texts("Конец"), ElementsAre("1", "2"));
        // The lengths 0.3 and 0.2 typed in the list become sections of 300 and 200, a factor of
        // 1000.
        EXPECT_EQ(editor.text("dl"), "300");
        editor.grid().select(1);
        EXPECT_EQ(editor.text("dl"), "200");
        editor.press("Вывод в Excel");
    });
    list.press("Информация об участках линии 0.4 кВ");
    EXPECT_EQ(sheet().row(12)["E"].number(), 200);
    list.press("Копировать");
    // Row 1 is the copy just made; its new name tells it from the original in the checks at the
    // end.
    list.grid("fid04_2").type(1, "Название", "Копия");
    feederForm.closeBox();

    ui().inModal(window::districtScreen, [&](Window& districtForm) {
        // The inner script is registered from within the outer one, ahead of the press that opens
        // the bulk window. Output runs before input, so the input has a workbook to read back.
        ui().inModal(window::districtEntry, [](Window& bulk) {
            bulk.press("Вывод информации по линиям 0,4 кВ");
            bulk.press("Ввод информации по линиям 0,4 кВ");
        });
        districtForm.press("Ввод ежемесячных данных по\nЦП, фидерам и ТП");
    });
    enter(district);
    EXPECT_TRUE(user().statuses.last().startsWith("Ввод данных закончен"));

    enter(feeder);
    feederForm.press("Информация о линиях 0.4 кВ");
    list.turnTo("Поэлементная схема сети");
    EXPECT_THAT(list.grid("fid04_2").texts("Название"), ElementsAre("ТП новые", "Копия"));
    list.press("Удалить");
    EXPECT_THAT(list.grid("fid04_2").texts("Название"), ElementsAre("Копия"));
    // The table ends up empty because the deleted line's sections go with it and the remaining
    // copy has none of its own.
    EXPECT_TRUE(tables().uch_04.isEmpty());
}

} // namespace
} // namespace tiz::tiz10
