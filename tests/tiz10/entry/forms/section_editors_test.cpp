/*
 * Drives the editors of a feeder's sections and of a 0.4 kV line's sections and nodes. The
 * feeder's editor is modeless and reached through the feeder's form, while the line's is modal and
 * runs a script registered beforehand. Tests work on the list and the fields below it, which
 * follow the selected row, then close the editor and read the tables. The fixture's four sections
 * run 0-1, 5-1, 1-2 and 5-3, the first two wires and the last two transformers; most expected rows
 * follow from that order.
 */
#include "tiz10/entry/forms/entry_fixture.h"

#include "support/printers.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"

namespace tiz::tiz10 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;

struct SectionEditors : EntryFixture {
    Window openEditor() {
        open(feeder, window::feeder).press("Информация об участках фидера");
        return ui().window(window::feederSections);
    }

    // Gives the end nodes in the order of the table, which a sorted list on the screen does not
    // show.
    std::vector<int> storedEnds() {
        std::vector<int> ends;
        for (const RowId id : tables().uch_fid.under(feeder))
            ends.push_back(tables().uch_fid[id].nyzlk);
        return ends;
    }
};

TEST_F(SectionEditors, SortingIsAViewAndInsertingIsStored) {
    Window editor = openEditor();
    EXPECT_TRUE(editor.fitsScreen());
    GridDriver list = editor.grid();
    list.clickHeading("Начало");
    EXPECT_THAT(list.texts("Конец"), ElementsAre("1", "2", "1", "3"));
    // Row 1 of the sorted list is the section 1-2, third in the table. Inserting goes by the
    // table: the new section follows it there, the list returns to the stored order, and the new
    // row is 3.
    list.select(1);
    editor.press("Вставить");
    EXPECT_EQ(list.currentRow(), 3);
    editor.enter("nyzlk", "9");
    editor.press("Просмотр");
    EXPECT_EQ(user().previews.at(0).tables.at(0).text(3, 1), "9");

    list.select(2);
    editor.press("Удалить");
    EXPECT_EQ(list.currentRow(), 1);
    // Sorting again just before leaving must not reach the table. The stored ends are 1, 1, 9, 3,
    // with the section to node 2 deleted and the new one in place.
    list.clickHeading("Элемент");
    editor.escape();
    EXPECT_THAT(storedEnds(), ElementsAre(1, 1, 9, 3));
    EXPECT_EQ(user().previews.back().layout, "err_inf");
}

TEST_F(SectionEditors, TheListingGivesATransformersTapAsANumber) {
    for (const RowId id : tables().uch_fid.under(feeder))
        if (tables().uch_fid[id].isTransformer())
            tables().uch_fid.edit(id).n_otv = 4;
    openEditor().press("Просмотр");
    const ReportTable& listing = user().previews.at(0).tables.at(0);
    EXPECT_EQ(listing.columns.at(6).heading, "ответвление, %");
    EXPECT_THAT(std::vector({listing.text(0, 6), listing.text(2, 6), listing.text(3, 6)}),
                ElementsAre("", "-2.5", "-2.5"));
}

TEST_F(SectionEditors, SearchStepsOnwardInEitherDirection) {
    Window editor = openEditor();
    editor.press("Найти");
    EXPECT_EQ(user().statuses.last(), "Не заданы варианты поиска");

    editor.enter("При задании 0 поиск производится по начальному узлу", "1");
    // From row 0 the search for node 1 steps to 5-1 and then to 1-2, so it matches at either end.
    // Nothing follows, so it reports that and returns to the first row.
    for (const int expected : {1, 2, 0}) {
        editor.press("Найти");
        EXPECT_EQ(editor.grid().currentRow(), expected);
    }
    EXPECT_EQ(user().statuses.last(), "Такой ветви нет");
    // Nodes 2 and 1 together find the section stored as 1-2, although it runs the other way.
    editor.enter("При задании 0 поиск производится по конечному узлу", "2");
    editor.press("Найти");
    EXPECT_EQ(editor.grid().currentRow(), 2);
}

TEST_F(SectionEditors, UnknownMarksAreReplacedOnlyOnRequest) {
    tables().uch_fid.edit(1).kodel = "KA-35";
    tables().uch_fid.edit(2).kodel = "нет такой";
    Window editor = openEditor();
    GridDriver list = editor.grid();
    EXPECT_TRUE(user().statuses.last().startsWith("Часть используемых элементов"));
    // Setting the preference directly replaces nothing, even when the selection moves. Only the
    // button below starts the replacement.
    context().preferences.p_indx = true;
    list.select(1);
    list.select(0);
    EXPECT_EQ(list.text(0, "Элемент"), "KA-35");

    editor.press("Включить автоподстановку");
    list.select(1);
    EXPECT_THAT(list.texts("Элемент"), ElementsAre("KA- 35", "KA- 35", "TM- 400", "TM- 400"));
    // The first mark differed from the catalogue's only by a space, so its replacement is not
    // coloured. The second had nothing like it there and is shown in red.
    EXPECT_FALSE(list.colour(0, "Элемент").isValid());
    EXPECT_EQ(list.colour(1, "Элемент"), QColor(Qt::red));
    editor.escape();
    EXPECT_TRUE(rowOf(tables().uch_fid, feeder).tip_lin);
}

TEST_F(SectionEditors, FieldsFollowTheSection) {
    Window editor = openEditor();
    // The first section now runs from 0 to 0. Adding and copying are off until that is put right,
    // but inserting stays possible.
    editor.enter("nyzlk", "0");
    EXPECT_TRUE(isRed(editor.widget("nyzln")) && editor.isEnabled("Вставить"));
    EXPECT_FALSE(editor.isEnabled("Добавить") || editor.isEnabled("Копия") || editor.isVisible("n_otv"));

    editor.grid().select(2);
    EXPECT_TRUE(editor.isVisible("Учет на стороне ВН") && editor.entries("kodel").contains("TM- 400"));
    EXPECT_FALSE(editor.isVisible("dl") || editor.isVisible("Индивидуальный график"));
    editor.press("Коэффициент загрузки");
    EXPECT_EQ(editor.text("nagr"), "1");
    // A load factor above 1 is accepted as it stands and not cut to 1.
    editor.enter("nagr", "1.7");
    EXPECT_EQ(editor.text("nagr"), "1.7");
    editor.press("Отключен по НН");
    EXPECT_FALSE(editor.isVisible("Отключен по ВН"));
}

TEST_F(SectionEditors, LengthsLoadsAndNodeNumbersTakeNoMinusAndSaySo) {
    const QString nodeNumber = "Поле принимает целое число до 4 цифр, без знака минус";
    Window editor = openEditor();
    // Opening the editor may have reported something already, and the check below wants only
    // messages about the minus.
    user().statuses.clear();
    editor.enter("dl", "-0.85");
    editor.grid().select(2);
    editor.enter("nagr", "-30");
    editor.enter("nyzlk", "-4");
    editor.grid().enter(3, "Начало", "-2");
    editor.enter("При задании 0 поиск производится по конечному узлу", "-3");
    editor.enter("При задании 0 поиск производится по начальному узлу", "-4");
    EXPECT_THAT(user().statuses, AllOf(Contains(nodeNumber), Each(HasText("без знака минус"))));
    // Each search field is labelled by what a 0 in it means, so the one that then searches by the
    // end node holds the start node, pnuzl1.
    EXPECT_EQ(std::pair(context().preferences.pnuzl1, context().preferences.pnuzl2), std::pair(3, 4));
    editor.escape();
    const std::vector<FeederSection> sections = tables().uch_fid.rows(tables().uch_fid.under(feeder));
    EXPECT_EQ(std::tuple(sections[0].dl, sections[2].nagr, sections[2].nyzlk, sections[3].nyzln),
              std::tuple(0.85, 30.0, 4, 2));
    ui().window("fid").closeBox();

    user().statuses.clear();
    ui().inModal("uch_04", [&](Window& lineEditor) {
        lineEditor.enter("dl", "-40");
        lineEditor.enter("nagrb", "-2");
        lineEditor.enter("nyzln", "-1");
        lineEditor.closeBox();
    });
    open(line, "lin04").press("Информация об участках линии");
    EXPECT_THAT(user().statuses, Contains(nodeNumber));
    const LineSection& first = tables().uch_04[tables().uch_04.under(line).front()];
    EXPECT_EQ(std::tuple(first.dl, first.nagrb, first.nyzln), std::tuple(40.0, 2.0, 1));
}

TEST_F(SectionEditors, SectionIsEnteredByKeysAloneAndTheFocusComesBack) {
    Window editor = openEditor();
    ui().key("End");
    editor.press("Добавить");
    // The entries follow the tab order: the name, one field passed over, the two nodes, seven more
    // passed over, then the length. An empty entry leaves its field as it is, so a changed tab
    // order shows up here as a wrong value.
    for (const char* entry : {"Отпайка", "", "5", "6", "", "", "", "", "", "", "", "0,75"}) {
        ui().type(entry);
        ui().key("Tab");
    }
    ui().key("Esc");

    const FeederSection& added = tables().uch_fid[tables().uch_fid.under(feeder).back()];
    EXPECT_EQ(std::tuple(added.name, added.nyzln, added.nyzlk, added.dl), std::tuple("Отпайка", 5, 6, 0.75));
    // Leaving with Esc gives the focus back to the button that opened the editor, so work can go
    // on without the mouse.
    EXPECT_TRUE(ui().window(window::feeder).hasFocus("Информация об участках фидера"));
}

TEST_F(SectionEditors, TakeNoMoreThanTheLimit) {
    // This is a copy of the row and not a reference, since the loop appends to the very table it
    // comes from.
    const auto copied = tables().uch_fid[1];
    while (tables().uch_fid.count() < kol_uzl - 1)
        tables().uch_fid.append(copied);
    Window editor = openEditor();
    // The first command adds the last permitted section. The other three find the list full and
    // leave the count at the limit.
    for (const char* command : {"Добавить", "Добавить", "Вставить", "Копия"}) {
        editor.press(command);
        EXPECT_EQ(editor.grid().rowCount(), kol_uzl) << command;
    }
    EXPECT_EQ(editor.grid().text(kol_uzl - 1, "Элемент"), "AC -70");
}

TEST_F(SectionEditors, LineEditorStoresItsSectionsAndNodes) {
    ui().inModal(window::lineSections, [&](Window& editor) {
        EXPECT_TRUE(editor.fitsScreen() && editor.shows(" Линия Линия 1"));
        // The line has two sections, so two deletions empty the list and switch the command off.
        // Copying and inserting from there leave a single section to store.
        editor.press("Удалить");
        editor.press("Удалить");
        EXPECT_FALSE(editor.isEnabled("Удалить"));
        editor.press("Копия");
        editor.press("Вставить");
        editor.choose("kodel", "KA- 35");
        editor.choose("kodel0", "AC- 35");
        editor.press("Просмотр");
        EXPECT_EQ(user().previews.at(0).tables.at(0).text(0, 3), "KA- 35");

        editor.press("УЗЛЫ");
        Window nodes = ui().window(window::nodeList);
        user().questions.clear();
        nodes.press("Удалить");
        EXPECT_THAT(user().questions, ElementsAre("Удалить запись?"));
        nodes.press("Копия");
        nodes.grid().enter(0, "Номер", "5");
        nodes.press("Копия");
        user().statuses.clear();
        nodes.enter("Для поиска узла введите его номер", "-5");
        EXPECT_THAT(user().statuses, ElementsAre("Поле принимает целое число до 4 цифр, без знака минус"));
        nodes.press("Найти");
        EXPECT_EQ(user().statuses.last(), "Такого узла нет");
        // The first search went on from the current row and found nothing further. The second
        // comes to the node that is stored second, and it gets the name.
        nodes.press("Найти");
        nodes.grid().type(nodes.grid().currentRow(), "Название узла", "Опора");
        // The name is still being typed in the node window. Closing the editor has to store it and
        // close that window too.
        editor.closeBox();
    });
    open(line, window::line).press("Информация об участках линии");

    EXPECT_FALSE(ui().isOpen(window::nodeList));
    ASSERT_EQ(tables().uch_04.under(line).size(), 1u);
    const LineSection& stored = rowOf(tables().uch_04, line);
    // The type and s_pr follow the mark in kodel: KA- 35 gives true and 35, and the AC- 35 chosen
    // afterwards in kodel0 does not change the type.
    EXPECT_EQ(std::tuple(stored.dl, stored.tip_lin, stored.s_pr), std::tuple(100, true, 35));
    EXPECT_EQ(tables().uch_u04[tables().uch_u04.under(line).at(1)].nazv, "Опора");
}

} // namespace
} // namespace tiz::tiz10
