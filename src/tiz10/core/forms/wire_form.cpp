#include "tiz10/core/forms/wire_form.h"

#include "tiz10/core/input_limits.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {
namespace {

Wire newWire() {
    return {.name = "Новый", .s_prov = 35, .mat_prov = Material::Aluminium};
}

} // namespace

WireForm::WireForm(Shell& shell, Context& context)
    : CatalogueForm(shell, "Параметры проводов и кабелей", context, context.tables.kat_lin,
                    {context.preferences.pmarkp, context.preferences.p_katl, &Settings::nkatl}) {
    declareColumns();
    setContent(column({
        row({list_, draftFields()}),
        note(
            "В графах Ф10 и Ф04 галочкой задаются используемые элементы справочника для ввода данных  о фидерах 10 кВ и линий 0,4 кВ соответственно."),
        listRowsField(),
        buttons({}, newWire, button("Cохранить изменения", [this] { save(); })),
    }));
}

void WireForm::declareColumns() {
    addColumn("Провод", &Wire::name);
    addColumn("S,мм2", &Wire::s_prov);
    addColumn("КЛ", &Wire::tip_prov);
    list_.column("Ф10", &Wire::pf10)
        .tip("Поставьте галочку в поле, для вывода  провода в выпадающем меню участков фидеров 6-20 кВ");
    list_.column("Ф04", &Wire::pf04)
        .tip("Поставьте галочку в поле, для вывода  провода в выпадающем меню участков линий 0.4кВ");
    list_.sortBy(&Wire::s_prov);
}

Control& WireForm::draftFields() {
    return column({
        fields({
            {"Марка провода", field(&draft_.name, markWidth)},
            {"Сечение провода, мм2", numberField(&draft_.s_prov, Mask::notNegative("9999.9"))},
            {"В0 - емкостная проводимость, мксим", numberField(&draft_.b0, "999.99")},
            {"Допустимый ток, А", numberField(&draft_.idop, Mask::notNegative("999999"))},
        }),
        group("Сопротивление, ом/км",
              {fields({
                  {"Ro - активное ", numberField(&draft_.zr, Mask::notNegative("99.999"))},
                  {"Хo - реактивное", numberField(&draft_.zx, "99.999")},
              })}),
        group("Материал провода", {radioRow({"алюминий", "медь", "сталь"}, &draft_.mat_prov)}),
        checkBox("исполнение - кабель", &draft_.tip_prov),
        stretch(),
        note("Любое изменение в марке провода приведет к неверным расчетам для уже введенных сетей")
            .colour(Qt::darkRed),
    });
}

void WireForm::save() {
    if (draft_.s_prov < 1)
        user().pause("Сечение провода не может равняться нулю");
    else if (const std::optional<NegativeValue> negative = negativeInput(draft_))
        user().pause(negativeValueMessage(*negative));
    else
        saveDraft({&Wire::pf10, &Wire::pf04});
}

} // namespace tiz::tiz10
