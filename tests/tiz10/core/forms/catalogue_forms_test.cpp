/*
 * Drives the wire and transformer catalogue windows as a user would and checks what reaches the
 * tables, the preferences and the status messages. The fixture opens each window through the menu;
 * the tests then type, press and click in it and compare the stored rows with what was entered.
 * Messages of both windows collect in one list, so an expectation on the second window has to
 * reckon with those of the first. The last test ends the program and starts it again to see what
 * was kept.
 */
#include "support/printers.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/support/forms/test_program.h"
#include "tiz10/support/network_builder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

struct CatalogueForms : testing::Test, TestProgram {
    Window openWires() {
        ui().menu("Справочники", "Провода и кабели");
        return ui().window(window::wires);
    }
    Window openTransformers() {
        ui().menu("Справочники", "Трансформаторы");
        return ui().window(window::transformers);
    }
};

TEST_F(CatalogueForms, AWireIsStoredOnlyWhenSavedButItsTicksAtOnce) {
    Window form = openWires();
    EXPECT_TRUE(form.fitsScreen());
    // The entry is disabled while its window is open, so the menu cannot open the catalogue a
    // second time.
    EXPECT_FALSE(ui().menuEnabled("Справочники", "Провода и кабели"));
    form.press("Добавить строку");
    // The new row is the last record. The reference stays bound to it, so the comparisons below
    // see what each save has stored.
    const Wire& stored = tables().kat_lin[tables().kat_lin.recordCount()];
    EXPECT_EQ(form.text("Марка провода"), "Новый");
    EXPECT_TRUE(form.isChecked("алюминий"));
    form.grid().click(form.grid().currentRow(), "Ф04");

    form.press("медь");
    // 0,5 is below the least section of 1, so the whole save is refused: the row keeps section 35
    // and material 1 (aluminium), while the tick clicked before is already stored. With 1 the save
    // goes through and stores material 2 (copper) as well.
    form.type("Сечение провода, мм2", "0,5");
    form.press("Cохранить изменения");
    EXPECT_THAT(user().statuses, ElementsAre("Сечение провода не может равняться нулю"));
    EXPECT_EQ(std::tuple(stored.s_prov, stored.mat_prov, stored.pf04), std::tuple(35, 1, true));

    form.type("Сечение провода, мм2", "1");
    form.press("Cохранить изменения");
    EXPECT_EQ(std::tuple(stored.s_prov, stored.mat_prov, stored.pf04), std::tuple(1, 2, true));
}

TEST_F(CatalogueForms, OnlyReactancesTakeAMinus) {
    Window wires = openWires();
    const Wire& wire = catalogueWire(tables(), wires.text("Марка провода"));
    wires.type("Ro - активное ", "-1.5");
    wires.type("Хo - реактивное", "-0.4");
    wires.type("Допустимый ток, А", "-175");
    wires.type("Сечение провода, мм2", "-35");
    wires.press("Cохранить изменения");
    // A refused minus is dropped and the number kept, so -35 is stored as 35; the reactance keeps
    // its sign.
    EXPECT_EQ(std::tuple(wire.zr, wire.zx, wire.idop, wire.s_prov), std::tuple(1.5, -0.4, 175, 35));

    Window transformers = openTransformers();
    const Transformer& unit = catalogueTransformer(tables(), transformers.text("Марка трансформатора"));
    transformers.type("Мощность, кВА", "-400");
    for (const QString field : {"Активное сопротивление, Ом", "Реактивное сопротивление, Ом",
                                "Активные потери ХХ,, КВт", "Реактивные потери ХХ,, квар"})
        transformers.type(field, "-12.5");
    transformers.press("Сохранить изменения");
    EXPECT_EQ(std::tuple(unit.s_tr, unit.r_t, unit.x_t, unit.px, unit.qx),
              std::tuple(400, 12.5, -12.5, 12.5, 12.5));
    // Three refusals come from the wire (resistance, current, section) and four from the
    // transformer (power, resistance, both losses): 3 + 4 = 7.
    EXPECT_THAT(user().statuses,
                testing::AllOf(testing::SizeIs(7), testing::Each(HasText("без знака минус"))))
        << "each refused minus is told";
}

TEST_F(CatalogueForms, ARowThatHoldsANegativeValueAlreadyIsNotSavedAgain) {
    Window wires = openWires();
    wires.press("Добавить строку");
    const RowId added = tables().kat_lin.recordCount();
    tables().kat_lin.edit(added).zr = -1.5; // as an older folder may hold it
    // The edit above went past the form, so the row is chosen again for the form to take up the
    // stored values.
    wires.grid().click(wires.grid().currentRow(), "Провод");
    wires.type("Марка провода", "АС-50");
    wires.press("Cохранить изменения");
    EXPECT_THAT(user().statuses, ElementsAre("Задано отрицательное значение: активное сопротивление = -1.5"));
    EXPECT_EQ(tables().kat_lin[added].name, "Новый");
    // The refused save left zr at -1.5, so the row now has two faults at once and the one new
    // message shows the order of the checks.
    tables().kat_lin.edit(added).s_prov = -35;
    wires.grid().click(wires.grid().currentRow(), "Провод");
    wires.press("Cохранить изменения");
    EXPECT_EQ(user().statuses.value(1), "Сечение провода не может равняться нулю") << "below 1 comes first";

    Window transformers = openTransformers();
    transformers.press("Добавить строку");
    tables().kat_tran.edit(tables().kat_tran.recordCount()).px = -0.95;
    transformers.grid().click(transformers.grid().currentRow(), "Марка");
    transformers.press("Сохранить изменения");
    EXPECT_EQ(user().statuses.value(2),
              "Задано отрицательное значение: активные потери холостого хода = -0.95");
}

TEST_F(CatalogueForms, BothCataloguesShareTheSortDirectionAndSetTheDefaultMarks) {
    Window wires = openWires();
    wires.grid().clickHeading("S,мм2");
    EXPECT_EQ(context().preferences.pmarkp, "AC- 16");

    Window transformers = openTransformers();
    // This is the first click in this window but the second in all. It sorts the other way round
    // because the direction is shared, which brings the 2500 kVA unit to the top instead of the
    // smallest one.
    transformers.grid().clickHeading("Sт,кВА");
    EXPECT_EQ(transformers.text("Мощность, кВА"), "2500");
    EXPECT_EQ(context().preferences.pmarka, "TM-2500");
}

TEST_F(CatalogueForms, TransformersStayInTheirClassAndTheListSizeIsStoredOnClosing) {
    Window form = openTransformers();
    EXPECT_TRUE(form.fitsScreen());
    const int rows = form.grid().rowCount();
    form.choose("Номинальное напряжение", "20кВ");
    form.press("Добавить строку");
    form.type("Марка трансформатора", "ТМГ-400");
    form.press("Сохранить изменения");
    form.press("Копировать строку");
    // One added and one copied row make two more; this relies on the 20 kV list starting with as
    // many rows as the list shown first.
    EXPECT_EQ(form.grid().rowCount(), rows + 2);
    form.press("Удалить строку");
    form.choose("Номинальное напряжение", "10кВ");
    EXPECT_EQ(form.grid().rowCount(), rows);
    EXPECT_EQ(form.grid().currentRow(), 0);

    // No save is pressed for the list size: leaving the program has to store it.
    form.type("Количество строк в выпадающем списке справочника.", "20");
    ui().menu("Выход");
    restart();
    EXPECT_TRUE(transformerCatalogue(tables().kat_tran, VoltageClass::Kv20).find("ТМГ-400"));
    EXPECT_EQ(context().preferences.p_katt, 20);
}

} // namespace
} // namespace tiz::tiz10
