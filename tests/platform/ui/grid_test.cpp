/*
 * Drives grids over small tables by keys, clicks and pastes, and compares what the cells show with
 * what a fresh read of the folder finds. The fixtures differ in their columns: GridTest has
 * sorting, locks, lists and a field bound to the current row, GridEntry has number masks, and
 * GridWidths has long texts in a table of 30 rows. Edits made behind the grid go through
 * shell.run, after which the tests expect the grid to have followed.
 */
#include "kit_fixture.h"

#include "platform/ui/frame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace tiz {
namespace {

using testing::ElementsAre;

struct GridTest : KitFixture {
    // These three members must stand before form: its initializer runs the lambda that sets list
    // and takes the address of ascending, and a later initializer would set list back to null.
    Grid<Piece>* list = nullptr;
    bool ascending = true;
    bool locked = false;
    Window form = open("a", [this](SampleForm& f) -> Item {
        list = &f.grid(pieces);
        list->column("Name", &Piece::name).sortable();
        list->column("Length", &Piece::length, "9.99").readOnlyWhen([](const Piece& piece) {
            return piece.used;
        });
        list->column("Kind", &Piece::kind).dropDown({"Wire", "Cable"});
        list->column("Used", &Piece::used);
        list->computed("Twice", [](const Piece& piece) { return 2 * piece.length; });
        list->alternateSorting(&ascending);
        // The condition reads the member when it is asked, so a test locks the grid just by
        // setting locked.
        list->readOnlyWhen([this] { return locked; });
        return f.column({*list, f.field(list->currentRow()(&Piece::length))});
    });
    GridDriver cells = form.grid();
};

// Return moves on from the name, so F2 opens Length, Tab goes to Kind, Right to Used, and Space
// ticks it. Down, Home and Tab then lead to the length of piece 2.
TEST_F(GridTest, IsWorkedByKeysAlone) {
    ui.type("Я");
    ui.key("Return");
    ui.key("F2");
    ui.key("Tab");
    ui.key("Right");
    ui.key("Space");
    ui.key("Down");
    ui.key("Home");
    ui.key("Tab");
    // The comma is taken as the decimal point and the mask 9.99 has no room for the 7, so 4.56 is
    // stored and Twice shows 9.12.
    ui.type("4,567");
    ui.key("Down");
    // Piece 3 is used, which locks its length; Twice therefore stays at 4.
    ui.type("9"); // a read-only cell
    ui.key("Ctrl+Tab");

    EXPECT_TRUE(equalRows(stored(1), Piece{"Я", 0.625, 1, true}));
    EXPECT_THAT(cells.texts("Twice"), ElementsAre("1.25", "9.12", "4"));
    EXPECT_TRUE(form.hasFocus("length"));
}

TEST_F(GridTest, ListsAndCheckBoxesObeyTheLock) {
    // The column stores the position in the list counted from 1, so Cable becomes 2.
    cells.enter(0, "Kind", "Cable");
    cells.click(1, "Used");
    locked = true;
    // Piece 3 is ticked from the start, so a click that got past the lock would show as 0 in the
    // last row.
    cells.click(2, "Used");
    cells.enter(2, "Name", "X");

    EXPECT_EQ(stored(1).kind, 2);
    EXPECT_THAT(cells.texts("Used"), ElementsAre("0", "1", "1"));
    EXPECT_EQ(stored(3).name, "А");
}

TEST_F(GridTest, AListThatCannotBeReadIsReported) {
    Table<Piece> missing(folder, "missing");
    Window other = open("b", [&](SampleForm& f) -> Item {
        Grid<Piece>& grid = f.grid(pieces);
        // The lambda reads a row of a table that was not there when the folder's tables were
        // created. The failure comes when F2 asks for the choices, and it must reach the shell's
        // error handler once.
        grid.column("Name", &Piece::name).comboBox([&] { return QStringList{missing[1].name}; });
        return grid;
    });
    ui.key("F2");
    EXPECT_THAT(errors, ElementsAre(HasText("missing.dbf")));
    other.escape();
}

TEST_F(GridTest, SortingIsAViewInWhichAnEditedRowStaysCurrent) {
    cells.clickHeading("Name");
    // The names are Б, В and А in the order of the row ids, so the sorted view begins with row 3
    // while the table keeps its order.
    EXPECT_EQ(list->rows(), (RowIds{3, 1, 2}));
    // Renaming А to Г moves row 3 from the first place to the last, and the current position
    // follows it from 0 to 2.
    cells.enter(0, "Name", "Г");
    EXPECT_EQ(cells.currentRow(), 2);
    cells.clickHeading("Name");
    EXPECT_THAT(cells.texts("Name"), ElementsAre("Г", "В", "Б"));
    ui.key("Ctrl+Space");
    EXPECT_THAT(cells.texts("Name"), ElementsAre("Б", "В", "Г"));
    EXPECT_EQ(stored(1).name, "Б");
}

TEST_F(GridTest, AFieldBeingTypedGoesToTheRowThatWasCurrent) {
    // The 8 is typed but not yet entered. The click changes the row that the field is bound to, so
    // the text has to be stored in piece 1 before the field turns to piece 2 and shows its 3.
    form.type("length", "8");
    cells.click(1, "Name");
    EXPECT_EQ(stored(1).length, 8);
    EXPECT_EQ(form.text("length"), "3");
}

TEST_F(GridTest, FollowsChangesOfItsTableAndFilter) {
    int kind = 1;
    // The filter holds kind by reference, so changing the variable inside shell.run is enough to
    // have the rows chosen anew.
    shell.run([&] { list->showWhere([&](const Piece& piece) { return piece.kind == kind; }); });
    // Pieces 1 and 3 pass the filter, so position 1 is piece 3; when it is removed, piece 1
    // becomes current.
    cells.select(1);
    shell.run([&] { pieces.remove(3); });
    EXPECT_EQ(list->current(), 1);
    shell.run([&] { kind = 2; });
    EXPECT_THAT(cells.texts("Name"), ElementsAre("В"));
    shell.run([&] { pieces.clear(); });
    EXPECT_EQ(list->current(), noRow);
    EXPECT_FALSE(form.isEnabled("length"));
    EXPECT_THAT(errors, ElementsAre());
}

/// Paths as the file choosers give them, with forward slashes on every system.
using GridPaths = KitFixture;

TEST_F(GridPaths, AreShownWithTheSystemsSeparatorsAndStoredOnlyAsTyped) {
    shell.run([&] { pieces.edit(1).name = "C:/a/b"; });
    Window form = open("a", [this](SampleForm& f) -> Item {
        Grid<Piece>& list = f.grid(pieces);
        list.column("Path", &Piece::name).asPath();
        return list;
    });
    GridDriver cells = form.grid();
    const QString sep = QDir::separator();
    EXPECT_EQ(cells.text(0, "Path"), "C:" + sep + "a" + sep + "b");

    cells.select(0);
    // Opening the editor and leaving it unchanged must not write the displayed separators back
    // into the stored path.
    ui.key("F2");
    ui.key("End");
    ui.key("Return");
    cells.enter(1, "Path", "D:/c");

    EXPECT_EQ(stored(1).name, "C:/a/b");
    EXPECT_EQ(stored(2).name, "D:/c");
    EXPECT_EQ(cells.text(1, "Path"), "D:" + sep + "c");
}

/// Cells of a load that may be negative and of a node number that may not.
struct GridEntry : KitFixture {
    Window form = open("a", [this](SampleForm& f) -> Item {
        Grid<Piece>& list = f.grid(pieces);
        list.column("Load", &Piece::length, "999999.999");
        list.column("Node", &Piece::kind, Mask::notNegative("9999"));
        return list;
    });
    GridDriver cells = form.grid();
    // The texts follow from the masks: six nines before the point and three after it for the load,
    // four nines and no sign for the node.
    const QString load = "Поле принимает до 6 цифр до запятой и до 3 после; минус — только первым знаком";
    const QString node = "Поле принимает целое число до 4 цифр, без знака минус";

    // Works only while a cell's editor has the focus, since the cast to QLineEdit is not checked.
    QString typedText() const { return static_cast<QLineEdit*>(QApplication::focusWidget())->text(); }
};

TEST_F(GridEntry, ACellRefusesAKeyThatItsMaskCannotTakeAndSaysWhatItTakes) {
    // The letter o is refused but the editor stays open with 2, so the 6 typed next makes 26.
    cells.type(0, "Load", "2o");
    EXPECT_EQ(typedText(), "2");
    EXPECT_THAT(ui.user.statuses, ElementsAre(load));
    ui.type("6");
    ui.key("Return");
    EXPECT_EQ(stored(1).length, 26);

    ui.user.statuses.clear();
    cells.click(1, "Node");
    ui.type("-");
    EXPECT_EQ(typedText(), "2") << "the first key replaces the cell only when the cell takes it";
    EXPECT_THAT(ui.user.statuses, ElementsAre(node));
    ui.key("Return");
    // The minus is refused and the 5 after it is taken, so the cell stores 5.
    cells.enter(2, "Node", "-5");
    EXPECT_EQ(stored(2).kind, 2);
    EXPECT_EQ(stored(3).kind, 5);
}

TEST_F(GridEntry, ACellRefusesAPasteThatItsMaskCannotTakeWhole) {
    cells.click(0, "Load");
    ui.key("F2");
    ui.key("Ctrl+A");
    // Eight digits do not fit six places. The paste is refused as a whole, not cut to 123456, and
    // the selected 0.625 survives.
    ui.paste("12345678");
    EXPECT_EQ(typedText(), "0.625");
    EXPECT_THAT(ui.user.statuses, ElementsAre(load));
    ui.key("Return");
    EXPECT_EQ(stored(1).length, 0.625);

    cells.click(1, "Load");
    ui.key("F2");
    ui.key("Ctrl+A");
    // Six digits, a leading minus and one decimal fill the mask without exceeding it.
    ui.paste("-654321,5");
    ui.key("Return");
    EXPECT_EQ(stored(2).length, -654321.5);

    cells.click(2, "Load");
    ui.key("F2");
    ui.key("Ctrl+A");
    ui.paste(" 123,5\r\n");
    EXPECT_EQ(typedText(), "123,5") << "a spreadsheet cell's line break and blanks are dropped";
    ui.key("Return");
    EXPECT_EQ(stored(3).length, 123.5);
}

TEST_F(GridEntry, WhatIsLeftOfAStoredValueThatDoesNotFitIsEnteredOnlyOnceItFits) {
    // Written to the row directly, past the cell's mask, as a value that was stored earlier might
    // be.
    shell.run([&] { first.edit().kind = -12345; });
    cells.click(0, "Node");
    ui.key("F2");
    ui.key("End");
    ui.key("Backspace");
    ui.key("Return");
    EXPECT_THAT(ui.user.statuses, ElementsAre(node));
    EXPECT_EQ(stored(1).kind, -12345) << "\"-1234\" is refused";
    EXPECT_EQ(cells.text(0, "Node"), "-12345");

    ui.user.statuses.clear();
    cells.click(0, "Node");
    ui.key("F2");
    ui.key("End");
    ui.key("Backspace");
    ui.type("5");
    ui.key("Return");
    EXPECT_THAT(ui.user.statuses, ElementsAre()) << "the stored text as it was";
    EXPECT_EQ(stored(1).kind, -12345);

    cells.click(0, "Node");
    ui.key("F2");
    ui.key("Home");
    // The first Delete takes the minus and leaves 12345, still one digit too long; the second
    // leaves 2345, which fits and is stored.
    ui.key("Delete");
    ui.key("Delete");
    ui.key("Return");
    EXPECT_EQ(stored(1).kind, 2345);
}

/// A row with a long name, as a node or a branch has.
struct Station {
    QString name;
    int number = 0;
    QString voltage;

    void declare(Columns& list) const {
        TEXT_COLUMNS(list, 40, name, voltage);
        COLUMNS(list, number);
    }
};

struct GridWidths : KitFixture {
    GridWidths() {
        for (int number = 1; number <= 30; ++number)
            stations.append({QString("Станция %1").arg(number), number, "110"});
    }

    // The form is opened by a call and not by a member, so that a test can first change rows it
    // will be measured with.
    Window openStations() {
        return open("stations", [this](SampleForm& f) -> Item {
            Grid<Station>& grid = f.grid(stations);
            grid.column("Номер", &Station::number).width(4);
            grid.column("Название", &Station::name).width(12);
            grid.column("Uотп", &Station::voltage).dropDown({"110", "150", "220"});
            return grid;
        });
    }

    Table<Station> stations;
};

TEST_F(GridWidths, ColumnsWidenForLongTextsAndNumbersAndTheFormMakesRoom) {
    // Exactly 40 characters, the full length that the name column is declared with, while the grid
    // asks for a width of 12.
    const QString longest = "ПОДСТАНЦИЯ СЕВЕРНАЯ-ВОСТОЧНАЯ 220/110 КВ";
    shell.run([&] { stations.edit(25).name = longest; });
    Window form = openStations();
    EXPECT_THAT(form.layoutFaults(), ElementsAre()) << "a long name far down the table";

    const int before = form.frame().width();
    // The three changes arrive by different ways: a number and a name typed into cells, and a name
    // written straight to the table.
    form.grid().enter(0, "Номер", "123456789");
    form.grid().enter(1, "Название", longest);
    shell.run([&] { stations.edit(3).name = "Ж" + longest.mid(1); });
    EXPECT_THAT(form.layoutFaults(), ElementsAre());
    EXPECT_GT(form.frame().width(), before);
}

TEST_F(GridWidths, AListInTheLastColumnKeepsItsArrowInSight) {
    Window form = openStations();
    GridDriver grid = form.grid();
    grid.click(0, "Uотп");
    grid.click(0, "Uотп"); // opens the list
    const auto* list = form.frame().findChild<QComboBox*>();
    ASSERT_TRUE(list);
    const QWidget& viewport = *list->parentWidget();
    // The list's geometry is relative to its parent, the viewport, so the edges can be compared
    // without mapping.
    EXPECT_LE(list->geometry().right(), viewport.rect().right());
    EXPECT_GE(list->geometry().left(), 0);
    EXPECT_GE(list->width(), list->sizeHint().width());
}

} // namespace
} // namespace tiz
