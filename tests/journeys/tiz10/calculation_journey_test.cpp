/*
 * Drives the program through its forms, from entering a feeder to reading its calculated losses.
 * SetUp builds the network anew for each test, from the district down to the 0.4 kV lines, and
 * small helpers open the forms round the steps passed to them. One test checks that the losses
 * agree in the report, the feeder's row and the totals above it, and survive a repeat and a
 * restart. The other adds a ring, sees the calculation refuse the feeder, and deletes the ring
 * again.
 */
#include "support/printers.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/support/forms/navigator_buttons.h"
#include "tiz10/support/forms/test_program.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using namespace testing;

/// Enters, through the forms, a feeder whose losses are known from a calculation by other means:
///
///     0 --cable-- 1 --overhead-- 2 --630 kVA-- 4 --0.4 kV lines
///                 `--400 kVA, 72 thousand kWh-- 3
struct CalculationJourney : Test, TestProgram {
    CalculationJourney() : TestProgram(FolderContent::Starter, prepareWorkedExample) {}

    void SetUp() override {
        // Goes from the top down, as each new item becomes the parent of the next: this gives {1,
        // 1}, {1, 1, 1} and {1, 1, 1, 1}.
        for (const KeyChain& parent : {parentOf(district), district, centre}) {
            select(parent);
            navigator().press(addChildButton);
            ui().key("Return");
        }
        inCentreForm([](Window& form) {
            form.enter("unom", "10");
            form.enter("umax", "10.5");
            form.enter("umin", "10");
            form.enter("tg_zp", "0.6");
            form.press("расчет Кф по коэф. заполнения");
            form.enter("k_zapol", "0.5");
        });
        editSections(enterSections);
        enterSupplyAndLines();
    }

    // The kind of section is pressed before the mark is chosen, since lines and transformers share
    // the field `kodel`.
    static void describeLine(Window& editor, int from, int to, const QString& mark, const QString& length) {
        editor.enter("Номер начала участка", QString::number(from));
        editor.enter("Номер конца участка", QString::number(to));
        editor.press("Линия");
        editor.choose("kodel", mark);
        editor.enter("dl", length);
    }

    static void describeTransformer(Window& editor, int from, int to, const QString& mark) {
        editor.enter("Номер начала участка", QString::number(from));
        editor.enter("Номер конца участка", QString::number(to));
        editor.press("Трансформатор");
        editor.choose("kodel", mark);
    }

    /// The editor starts with two sections of its own.
    static void enterSections(Window& editor) {
        // The first two sections are filled where they stand, and the others are added. Rows 0 to
        // 3 then hold 0-1, 1-2, 1-3 and 2-4, an order that the ring test relies on.
        describeLine(editor, 0, 1, "KA- 95", "2");
        editor.grid().select(1);
        describeLine(editor, 1, 2, "AC- 35", "5");
        editor.press("Добавить");
        describeTransformer(editor, 1, 3, "TM- 400");
        editor.press("Энергия");
        editor.enter("nagr", "72");
        editor.press("Добавить");
        describeTransformer(editor, 2, 4, "TM- 630");
    }

    void enterSupplyAndLines() {
        enter(feeder);
        Window form = ui().window(window::feeder), lines(ui(), window::lineList);
        form.enter("enerp", "216");
        form.press("Использовать расчетную долю");
        form.press("Информация о линиях 0.4 кВ");
        lines.press("Добавить");
        // 4 is the end of the section with the TM- 630 transformer.
        lines.grid("fid04_1").enter(0, "N% ТП", "4");
        lines.grid("fid04_1").enter(0, "Кол-во", "12");
        lines.grid("fid04_1").enter(0, "Дл. маг.", "4");
        form.closeBox();
    }

    void editSections(const std::function<void(Window&)>& edit) {
        enter(feeder);
        // Both windows are named at the start, but the editor is used only after the press that
        // opens it.
        Window form = ui().window(window::feeder), editor(ui(), window::feederSections);
        form.press("Информация об участках фидера");
        edit(editor);
        editor.closeBox();
        form.closeBox();
    }

    // The work is handed over before the form is opened, as a modal form holds up the call that
    // opens it.
    void inCentreForm(const std::function<void(Window&)>& work) {
        ui().inModal(window::centre, work);
        enter(centre);
    }

    // Clears the earlier previews first, so what a test then finds there comes from this run
    // alone.
    void calculate() {
        user().previews.clear();
        inCentreForm([](Window& form) { form.press("Расчет потерь"); });
    }

    const Feeder& feederRow() { return tables().fider[tables().fider.find(feeder)]; }

    const KeyChain district{1, 1}, centre{1, 1, 1}, feeder{1, 1, 1, 1};
};

TEST_F(CalculationJourney, EnteredFeederGivesTheKnownLossesAtEveryLevel) {
    EXPECT_THAT(user().previews, IsEmpty()) << "the scheme check finds nothing";
    calculate();
    ASSERT_THAT(user().previews, SizeIs(1));
    const QString report = user().previews[0].plainText();
    EXPECT_THAT(report, AllOf(HasText("Всего по 10 кВ"), HasText("2.656"), HasText("1.288"), HasText("1.716"),
                              HasText("5.823")));
    // A copy, since feederRow returns a reference into the table, whose row later calculations
    // write to.
    const Feeder first = feederRow();
    EXPECT_EQ(first.kod_ur, ResultCode::Ok);
    // The 216 entered less the 5.823 in the report is 210.177, within 0.05 of 210.2.
    EXPECT_NEAR(first.ener04, 210.2, 0.05);
    EXPECT_GT(first.dwp04, 0);

    calculate();
    EXPECT_EQ(user().previews.at(0).plainText(), report);
    ASSERT_TRUE(restart());
    EXPECT_TRUE(equalRows(feederRow(), first));

    ui().inModal(window::enterpriseScreen,
                 [](Window& screen) { screen.press("Расчет потерь в сетях 6-20 и 0,4 кВ"); });
    enter(parentOf(district));
    EXPECT_TRUE(equalRows(feederRow(), first));
    const LossReportRow enterpriseTotal = tables().poten.rows().back();
    EXPECT_EQ(enterpriseTotal.name, "Всего по ПЭС");
    // With a single feeder, the totals above it are that feeder's own figures.
    EXPECT_DOUBLE_EQ(enterpriseTotal.dwps, first.dwps);
    EXPECT_DOUBLE_EQ(enterpriseTotal.dwp04, first.dwp04);
    EXPECT_DOUBLE_EQ(rowOf(tables().res, district).dwps, first.dwps);
}

TEST_F(CalculationJourney, RingIsReportedAndStopsTheFeederUntilItIsDeleted) {
    calculate();
    const Feeder sound = feederRow();
    editSections([](Window& editor) {
        editor.press("Добавить");
        // Sections 0-1 and 1-2 are there already, so 0-2 closes the ring 0-1-2-0.
        describeLine(editor, 0, 2, "AC- 35", "1");
    });
    EXPECT_THAT(user().previews.back().plainText(), HasText("образует кольцо"));

    calculate();
    EXPECT_THAT(user().previews.back().plainText(),
                AllOf(HasText("апрель 2024"), HasText("**** Дана неверная информация об участках фидера")));
    EXPECT_EQ(feederRow().dwps + feederRow().dwp04, 0);
    EXPECT_EQ(rowOf(tables().zentr, centre).kod_ur, ResultCode::Failed);

    editSections([](Window& editor) {
        // Row 4 is the fifth section, the one that closed the ring.
        editor.grid().select(4);
        editor.press("Удалить");
    });
    calculate();
    EXPECT_TRUE(equalRows(feederRow(), sound));
    EXPECT_EQ(rowOf(tables().zentr, centre).kod_ur, ResultCode::Ok);
}

} // namespace
} // namespace tiz::tiz10
