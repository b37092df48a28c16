#include "kit_fixture.h"

namespace tiz {
namespace {

using testing::ElementsAre;
using FieldsTest = KitFixture;

TEST_F(FieldsTest, AMaskLimitsTypingAndNeverRoundsAnUntouchedValue) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.fields(
            {{"Length", f.field(first(&Piece::length), "9.99"), "km"}, {f.field(first(&Piece::name))}});
    });
    ui.key("Return");
    EXPECT_EQ(form.text("Length"), "0.63");
    EXPECT_EQ(first->length, 0.625);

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
        form.enter(control, "0.5");
        form.enter(control, "-2.25");
        EXPECT_EQ(stored(1).length, 2.25) << qPrintable(control) << ": the minus is refused as it is typed";
    }
}

TEST_F(FieldsTest, ARefusedEntryGivesWayToTheOldValue) {
    int year = 2100;
    Window form = open("a", [&](SampleForm& f) -> Item {
        return f.row({"Year", f.spinner(&year, 2000, 2080), f.field(first(&Piece::kind)).range(1, 3)});
    });
    ui.key("Return");
    form.enter("Year", "20");
    form.enter("kind", "4");
    EXPECT_EQ(year, 2100);
    EXPECT_EQ(form.text("kind"), "1");

    form.enter("Year", "2024");
    ui.key("Shift+Backtab");
    ui.key("Up");
    EXPECT_EQ(year, 2025);
}

TEST_F(FieldsTest, EnterFollowsTheReadingOrderIntoAFieldThatItsEntryReveals) {
    Window form = open("a", [&](SampleForm& f) -> Item {
        Control& last = f.field(first(&Piece::name));
        Control& extra = f.field(first(&Piece::length)).visibleWhen([&] { return first->kind == 2; });
        return f.column({f.field(first(&Piece::kind)), f.row({"Extra", extra}), last});
    });
    EXPECT_FALSE(form.shows("Extra"));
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
    form.press("Cable");
    EXPECT_EQ(form.text("Kind"), "II");
    form.choose("Kind", "I");
    EXPECT_TRUE(form.isChecked("Wire") && !form.isChecked("Cable"));
    EXPECT_EQ(form.text("Mark"), "Б");
    form.choose("Mark", "KA");
    form.press("Used");
    EXPECT_TRUE(equalRows(stored(1), Piece{"KA", 0.625, 1, true}));

    shell.run([&] { pieces.remove(1); });
    EXPECT_FALSE(form.isEnabled("Used"));
    EXPECT_THAT(errors, ElementsAre());
}

} // namespace
} // namespace tiz
