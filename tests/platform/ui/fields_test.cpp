/*
 * Drives form fields as a user does, by keys, pastes and clicks, and compares the text shown, the
 * value stored in the row and the notices in ui.user.statuses. The tests open a form whose
 * controls are bound to rows, change a control and enter it, for instance with Return, which turns
 * the typed text into a stored value. Several controls may be bound to the same field of a row,
 * and the cases of a loop may start from what an earlier case has stored, so their order matters.
 */
#include "kit_fixture.h"

namespace tiz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct FieldsTest : KitFixture {
    // A second row lets two controls of one form hold different lengths.
    RowRef<Piece> second{pieces, 2};
};

TEST_F(FieldsTest, AMaskLimitsTypingAndNeverRoundsAnUntouchedValue) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields(
            {{"Length", f.field(first(&Piece::length), "9.99"), "km"}, {f.field(first(&Piece::name))}});
    });
    // 0.625 is shown as 0.63. Return without typing must leave 0.625 stored instead of reading the
    // rounded text back.
    ui.key("Return");
    EXPECT_EQ(form.text("Length"), "0.63");
    EXPECT_EQ(first->length, 0.625);

    // In "3x4.567" the x, the second digit before the point and the third after it are refused,
    // which leaves 3.56. A lone minus is no number, so the 3.56 of the case before stays; an empty
    // text is stored as 0.
    for (const auto& [typed, value] : std::vector<std::pair<QString, double>>{
             {"1,5", 1.5}, {"-2.25", -2.25}, {"3x4.567", 3.56}, {"-", 3.56}, {"", 0}}) {
        form.enter("Length", typed);
        EXPECT_EQ(stored(1).length, value) << typed;
    }
    form.enter("name", "Длинное имя");
    EXPECT_EQ(form.text("name"), "Длинное");
}

TEST_F(FieldsTest, AQuantityThatCannotBeNegativeTakesNoMinus) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Length", f.field(first(&Piece::length), Mask::notNegative("9.99"))},
                         {"Weight", f.field(first(&Piece::length), Mask::notNegative())}});
    });
    for (const QString control : {"Length", "Weight"}) {
        // Both controls are bound to the same length. Entering 0.5 first makes sure that the 2.25
        // comes from this control and not from the round before.
        form.enter(control, "0.5");
        form.enter(control, "-2.25");
        EXPECT_EQ(stored(1).length, 2.25) << qPrintable(control) << ": the minus is refused as it is typed";
    }
}

TEST_F(FieldsTest, AKeyThatTheMaskCannotTakeIsRefusedAndTheUserToldWhatTheFieldTakes) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Load", f.field(first(&Piece::length), "999999.999")},
                         {"Length", f.field(first(&Piece::length), Mask::notNegative("9.99"))},
                         {"Node", f.field(first(&Piece::kind), Mask::notNegative("9999"))},
                         {"Name", f.field(first(&Piece::name))}});
    });
    const QString load = "Поле принимает до 6 цифр до запятой и до 3 после; минус — только первым знаком";
    const QString length = "Поле принимает до 1 цифры до запятой и до 2 после, без знака минус";
    const QString node = "Поле принимает целое число до 4 цифр, без знака минус";
    struct Case {
        QString control, typed, shown, notice;
        double stored;
    };
    // A refused key is dropped and typing goes on: "1x4,5" becomes "14,5" and is stored as 14.5.
    // The number in the Name case only fills the struct and is not compared.
    for (const auto& [control, typed, shown, notice, value] : std::vector<Case>{
             {"Load", "2o6", "26", load, 26},
             {"Load", "1x4,5", "14,5", load, 14.5},
             {"Load", "12345678", "123456", load, 123456},
             {"Length", "-0.5", "0.5", length, 0.5},
             {"Node", "-5", "5", node, 5},
             {"Name", "Длинное имя", "Длинное ", "Поле принимает до 8 знаков", 5},
         }) {
        ui.user.statuses.clear();
        // type() leaves the text unentered, so it is compared as typed, with its comma or trailing
        // blank. The Return below enters it.
        form.type(control, typed);
        EXPECT_EQ(form.text(control), shown) << typed;
        EXPECT_THAT(ui.user.statuses, AllOf(Not(IsEmpty()), Each(notice)))
            << typed << ": told at each refused key";
        ui.key("Return");
        if (control != "Name") {
            EXPECT_EQ(control == "Node" ? stored(1).kind : stored(1).length, value) << typed;
        }
    }
}

TEST_F(FieldsTest, APasteThatTheMaskCannotTakeWholeIsRefusedWhole) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Load", f.field(first(&Piece::length), "999999.999")},
                         {"Length", f.field(second(&Piece::length), Mask::notNegative("9.99"))},
                         {"Name", f.field(first(&Piece::name))}});
    });
    // Unlike typing, a paste is not filtered: "1x4" does not become 14. The old text stays
    // although all of it was selected, and there is one notice for the paste, not one for each
    // character.
    for (const auto& [control, pasted, kept] :
         std::vector<std::array<QString, 3>>{{"Load", "12345678", "0.625"},
                                             {"Load", "1x4", "0.625"},
                                             {"Length", "-0.5", "3.00"},
                                             {"Name", "Очень длинное имя", "Б"}}) {
        ui.user.statuses.clear();
        form.widget(control).setFocus();
        ui.key("Ctrl+A");
        ui.paste(pasted);
        EXPECT_EQ(form.text(control), kept) << pasted;
        EXPECT_EQ(ui.user.statuses.size(), 1) << pasted;
        ui.key("Return");
    }
    // Return after a refused paste must change nothing, so both rows still hold their first
    // values.
    EXPECT_TRUE(equalRows(stored(1), Piece{"Б", 0.625, 1}));
    EXPECT_EQ(stored(2).length, 3);

    form.widget("Load").setFocus();
    ui.key("Ctrl+A");
    ui.paste("654321,5");
    ui.key("Return");
    EXPECT_EQ(stored(1).length, 654321.5);
}

TEST_F(FieldsTest, APasteFromASpreadsheetCellLosesTheBlanksAndLineBreaksAroundIt) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Load", f.field(first(&Piece::length), "999999.999")},
                         {"Node", f.field(first(&Piece::kind), Mask::notNegative("9999"))}});
    });
    struct Case {
        QString control, pasted, shown;
        int notices;
    };
    // The order matters: the "-7.000" that three cases keep is the -7 entered by the case before
    // them, shown with the three decimals of the mask. Node likewise keeps its first value, 1,
    // until 17 is entered.
    for (const auto& [control, pasted, shown, notices] : std::vector<Case>{
             {"Load", "123\n", "123", 0},
             {"Load", "123,5\r\n", "123,5", 0},
             {"Load", " 42", "42", 0},
             {"Load", "\t-7 \r\n", "-7", 0},
             {"Load", "1 2\n", "-7.000", 1},     // a blank inside stays, and is refused
             {"Load", "12\n3", "-7.000", 1},     // so does a line break
             {"Load", "1234567\n", "-7.000", 1}, // too long once trimmed
             {"Node", "-5\r\n", "1", 1},         // no minus once trimmed
             {"Node", " 17 ", "17", 0},
         }) {
        form.widget(control).setFocus();
        ui.key("Ctrl+A");
        // Cleared after the focus has moved, so that only the notices of the paste are counted.
        ui.user.statuses.clear();
        ui.paste(pasted);
        EXPECT_EQ(form.text(control), shown) << pasted;
        EXPECT_EQ(ui.user.statuses.size(), notices) << pasted;
        ui.key("Return");
    }
    EXPECT_EQ(stored(1).length, -7);
    EXPECT_EQ(stored(1).kind, 17);

    // With nothing selected the trimmed piece joins the text at the cursor: 17 and 5 give 175,
    // which fits four digits.
    form.widget("Node").setFocus();
    ui.key("End");
    ui.paste("5\n");
    EXPECT_EQ(form.text("Node"), "175") << "pasted after what the field holds";
}

TEST_F(FieldsTest, AStoredValueThatDoesNotFitItsMaskIsShownWholeAndCanBeMended) {
    // Written to the row directly, because the field would refuse both the minus and the four
    // digits.
    shell.run([&] { first.edit().length = -1234.5; });
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Length", f.field(first(&Piece::length), Mask::notNegative("9.99"))}});
    });
    EXPECT_EQ(form.text("Length"), "-1234.50");
    form.widget("Length").setFocus();
    ui.key("End");
    ui.type("7");
    EXPECT_EQ(form.text("Length"), "-1234.50") << "what is typed into it must still fit";
    EXPECT_EQ(ui.user.statuses.size(), 1);
    // Four deletions take away "-123". The texts in between, such as "1234.50", do not fit the
    // mask either, but must be allowed, or the value could not be mended key by key.
    ui.key("Home");
    ui.key("Delete");
    ui.key("Delete");
    ui.key("Delete");
    ui.key("Delete");
    EXPECT_EQ(form.text("Length"), "4.50") << "deleting from it is free";
    ui.key("Return");
    EXPECT_EQ(stored(1).length, 4.5);
}

TEST_F(FieldsTest, WhatIsLeftOfAStoredValueThatDoesNotFitIsEnteredOnlyOnceItFits) {
    shell.run([&] {
        first.edit().length = -1234.5;
        first.edit().kind = 12345678;
    });
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields({{"Length", f.field(first(&Piece::length), Mask::notNegative("9.99"))},
                         {"Node", f.field(first(&Piece::kind), Mask::notNegative("999999"))}});
    });
    const QString length = "Поле принимает до 1 цифры до запятой и до 2 после, без знака минус";
    const QString node = "Поле принимает целое число до 6 цифр, без знака минус";
    struct Case {
        QString control;
        QStringList keys;
        QStringList notices;
    };
    // The first three cases leave a text that still breaks the mask, "-4.50" by its minus and
    // "1234567" by its seven digits. Leaving the field by Return or Tab then gives one notice and
    // brings the stored text back. In the last case the typed 0 restores the stored text itself,
    // so it is accepted without a notice.
    for (const auto& [control, keys, notices] : std::vector<Case>{
             {"Length", {"Home", "Right", "Delete", "Delete", "Delete", "Return"}, {length}}, // "-4.50"
             {"Node", {"End", "Backspace", "Return"}, {node}},                                // "1234567"
             {"Node", {"End", "Backspace", "Tab"}, {node}},
             {"Length", {"End", "Backspace", "0", "Return"}, {}}, // the stored text as it was
         }) {
        form.widget(control).setFocus();
        ui.user.statuses.clear();
        // A single character is typed as text; a longer string is the name of a key.
        for (const QString& key : keys)
            key.size() == 1 ? ui.type(key) : ui.key(key);
        EXPECT_EQ(form.text(control), control == "Length" ? "-1234.50" : "12345678") << keys.join(' ');
        EXPECT_EQ(ui.user.statuses, notices) << keys.join(' ');
        EXPECT_EQ(stored(1).length, -1234.5) << keys.join(' ');
        EXPECT_EQ(stored(1).kind, 12345678) << keys.join(' ');
    }
    form.widget("Length").setFocus();
    ui.key("Ctrl+A");
    ui.type("4,5");
    ui.key("Return");
    EXPECT_EQ(stored(1).length, 4.5) << "a text that fits is entered";
}

TEST_F(FieldsTest, ARefusedEntryGivesWayToTheOldValue) {
    // Declared before the form because the spinner is given its address. 2100 lies outside the
    // range, and Return without a change must not pull it down to 2080.
    int year = 2100;
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.row({"Year", f.spinner(&year, 2000, 2080), f.field(first(&Piece::kind)).range(1, 3)});
    });
    ui.key("Return");
    // 20 is below 2000 and 4 is above 3, so neither is stored and the fields return to 2100 and 1.
    form.enter("Year", "20");
    form.enter("kind", "4");
    form.type("Year", "2x");
    EXPECT_THAT(ui.user.statuses, Contains("Допустимы значения от 2000 до 2080"));
    EXPECT_EQ(year, 2100);
    EXPECT_EQ(form.text("kind"), "1");

    form.enter("Year", "2024");
    // Entering Year has moved the focus on, so this steps back to it. Up then changes `year` at
    // once, with no Return.
    ui.key("Shift+Backtab");
    ui.key("Up");
    EXPECT_EQ(year, 2025);
}

TEST_F(FieldsTest, EnterFollowsTheReadingOrderIntoAFieldThatItsEntryReveals) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        // Both controls are created before the one for `kind` but placed after it. Enter must
        // follow their places in the column, not the order of creation.
        Control& last = f.field(first(&Piece::name));
        Control& extra = f.field(first(&Piece::length)).visibleWhen([&] { return first->kind == 2; });
        return f.column({f.field(first(&Piece::kind)), f.row({"Extra", extra}), last});
    });
    EXPECT_FALSE(form.shows("Extra"));
    // Storing 2 is what reveals the extra field. The next field must be chosen after that, or the
    // focus would pass over it to `name`.
    form.enter("kind", "2");
    EXPECT_TRUE(form.shows("Extra") && form.hasFocus("length"));
    ui.key("Return");
    EXPECT_TRUE(form.hasFocus("name"));
}

TEST_F(FieldsTest, ChoicesStoreTheirCodeOrText) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.pages({{"One", f.radioRow({"Wire", "Cable"}, first(&Piece::kind))},
                        {"Two", f.row({f.checkBox("Used", first(&Piece::used)), "Kind",
                                       f.dropDown({"I", "II"}, first(&Piece::kind)), "Mark",
                                       f.dropDown({"AC", "KA"}, first(&Piece::name))})}});
    });
    // Choices bound to a number store their position counted from 1: "Cable" stores 2, which the
    // list on the other page shows as "II". Choosing "I" there stores 1 and moves the radio button
    // back to "Wire".
    form.press("Cable");
    EXPECT_EQ(form.text("Kind"), "II");
    form.choose("Kind", "I");
    EXPECT_TRUE(form.isChecked("Wire") && !form.isChecked("Cable"));
    // "Б" is not among the choices, yet it is shown and stays stored until another is chosen. A
    // list bound to a text stores the chosen text itself.
    EXPECT_EQ(form.text("Mark"), "Б");
    form.choose("Mark", "KA");
    form.press("Used");
    EXPECT_TRUE(equalRows(stored(1), Piece{"KA", 0.625, 1, true}));

    // The open form now has controls bound to a row that is gone; they must become disabled
    // without raising an error.
    shell.run([&] { pieces.remove(1); });
    EXPECT_FALSE(form.isEnabled("Used"));
    EXPECT_THAT(errors, ElementsAre());
}

} // namespace
} // namespace tiz
