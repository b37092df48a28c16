#include "tiz10/core/catalogues.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/support/forms/test_program.h"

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
    EXPECT_FALSE(ui().menuEnabled("Справочники", "Провода и кабели"));
    form.press("Добавить строку");
    const Wire& stored = tables().kat_lin[tables().kat_lin.recordCount()];
    EXPECT_EQ(form.text("Марка провода"), "Новый");
    EXPECT_TRUE(form.isChecked("алюминий"));
    form.grid().click(form.grid().currentRow(), "Ф04");

    form.press("медь");
    form.type("Сечение провода, мм2", "0,5");
    form.press("Cохранить изменения");
    EXPECT_THAT(user().statuses, ElementsAre("Сечение провода не может равняться нулю"));
    EXPECT_EQ(std::tuple(stored.s_prov, stored.mat_prov, stored.pf04), std::tuple(35, 1, true));

    form.type("Сечение провода, мм2", "1");
    form.press("Cохранить изменения");
    EXPECT_EQ(std::tuple(stored.s_prov, stored.mat_prov, stored.pf04), std::tuple(1, 2, true));
}

TEST_F(CatalogueForms, BothCataloguesShareTheSortDirectionAndSetTheDefaultMarks) {
    Window wires = openWires();
    wires.grid().clickHeading("S,мм2");
    EXPECT_EQ(context().preferences.pmarkp, "AC- 16");

    Window transformers = openTransformers();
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
    EXPECT_EQ(form.grid().rowCount(), rows + 2);
    form.press("Удалить строку");
    form.choose("Номинальное напряжение", "10кВ");
    EXPECT_EQ(form.grid().rowCount(), rows);
    EXPECT_EQ(form.grid().currentRow(), 0);

    form.type("Количество строк в выпадающем списке справочника.", "20");
    ui().menu("Выход");
    restart();
    EXPECT_TRUE(transformerCatalogue(tables().kat_tran, VoltageClass::Kv20).find("ТМГ-400"));
    EXPECT_EQ(context().preferences.p_katt, 20);
}

} // namespace
} // namespace tiz::tiz10
