#include "tiz10/core/forms/transformer_form.h"

#include "tiz10/core/catalogues.h"
#include "tiz10/core/input_limits.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

TransformerForm::TransformerForm(Shell& shell, Context& context)
    : CatalogueForm(shell, "Параметры трансформаторов 6-20 кВ", context, context.tables.kat_tran,
                    {context.preferences.pmarka, context.preferences.p_katt, &Settings::nkatt}) {
    declareColumns();
    setContent(column({
        classChooser(),
        row({list_, draftFields()}),
        note(
            "В графе Ф10 галочкой задаются используемые элементы справочника для ввода данных. Заблокированные данные будут недоступны при редактировании информации."),
        listRowsField(),
        buttons(
            "Добавить запись", [this] { return Transformer{.unom = class_}; },
            button("Сохранить изменения", [this] { save(); })),
    }));
}

void TransformerForm::declareColumns() {
    addColumn("Марка", &Transformer::name);
    addColumn("Sт,кВА", &Transformer::s_tr);
    list_.column("Ф10", &Transformer::pf10)
        .tip("Поставьте галочку в поле, для вывода  трансформатора в выпадающем меню");
    list_.showWhere([this](const Transformer& transformer) { return transformer.unom == class_; });
    list_.sortBy(&Transformer::name);
}

Control& TransformerForm::classChooser() {
    return row({"Номинальное напряжение",
                dropDown(voltageClassNames(), &class_).onChange([this] { list_.setPosition(0); }),
                stretch()});
}

Control& TransformerForm::draftFields() {
    return column({
        fields({
            {"Марка трансформатора", field(&draft_.name, markWidth)},
            {"Мощность, кВА", numberField(&draft_.s_tr, Mask::notNegative("999999"))},
            {"Активное сопротивление, Ом", numberField(&draft_.r_t, Mask::notNegative("9999.99"))},
            {"Реактивное сопротивление, Ом", numberField(&draft_.x_t, "9999.99")},
            {"Активные потери ХХ,, КВт", numberField(&draft_.px, Mask::notNegative("9999.99"))},
            {"Реактивные потери ХХ,, квар", numberField(&draft_.qx, Mask::notNegative("9999.99"))},
            {"Количество регулировочных ответвлений в одну сторону", numberField(&draft_.n_otp, "9")},
            {"Величина регулирования напряжения на ответвление, %", numberField(&draft_.u_otv, "99.99")},
        }),
        stretch(),
        note("Любое изменение в марке трансформатора приведет  к неверным расчетам для уже введенных сетей")
            .colour(Qt::darkRed),
    });
}

void TransformerForm::save() {
    if (const std::optional<NegativeValue> negative = negativeInput(draft_))
        user().pause(negativeValueMessage(*negative));
    else
        saveDraft({&Transformer::pf10});
}

} // namespace tiz::tiz10
