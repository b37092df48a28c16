/*
 * Shows and edits a single 0.4 kV line, with groups of fields that come and go with the
 * calculation method chosen for it. The fields are bound through line_ to the row of fid04, and
 * the conditions for visibility, captions and colours read that same row. Entries that bear on the
 * factors are wrapped in checked(), which calls correct() after each change; the same correction
 * runs when the window is activated. The scheme buttons and the rule that a single scheme window
 * is open come from SchemeOpeningForm.
 */
#include "tiz10/entry/forms/line_form.h"

#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/feeder_lines.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/input_checks.h"

namespace tiz::tiz10 {

// line_ has to be set before the body runs, because each group built there makes its bindings from
// it.
LineForm::LineForm(Shell& shell, Context& context)
    : SchemeOpeningForm(shell, context, context.current, "Информация о линии 0,4 кВ"),
      line_(rowAt(context.tables.fid04, Level::Line)) {
    setContent(column({
        identity(),
        row({commonData(), column({methodChoice(), note(zeroLengthNote)}), loadShape()}),
        generalisedData(),
        voltageDropData(),
        stretch(),
        row({schemeButton("Информация об участках линии", window::openLineSections), stretch(),
             schemeButton("Схема линии 0,4 кВ", window::lineDiagram),
             schemeButton("Редактор схемы", window::lineDiagramEditor)}),
    }));
    setSize(1050, 470); // large enough for the fields of any method, so that choosing one moves nothing
}

// Hands the control on, so that it can be wrapped in place and further calls chained to it. Fields
// left unwrapped, such as the names, lengths and phase currents, change the row without running
// the correction.
Control& LineForm::checked(Control& field) {
    return field.onChange([this] { correct(); });
}

// The number is captured by value because the condition outlives this call. The row is read when
// the condition is asked, so a condition built once in the constructor follows later choices of
// the method.
Condition LineForm::methodIs(int method) const {
    return [this, method] { return methodOf(*line_) == method; };
}

Control& LineForm::identity() {
    return row({pathBox(path().pnamefd()),
                fields({{"Номера линии:", row({"ЦП:", display(line_(&Line04::nzp), "999"),
                                               "фидера:", display(line_(&Line04::nfid), "9999"),
                                               "линии:", display(line_(&Line04::npp), "9999")})},
                        {"Диспетчер. номер линии", field(line_(&Line04::dnlin))},
                        {"Название линии", field(line_(&Line04::nazv))}})});
}

Control& LineForm::commonData() {
    Control& crossSection = field(line_(&Line04::f_faz), Mask::notNegative())
                                .tip("Задается для автоматического распределения энергии между линиями");
    Control& data = fields({
        {"Номер питающей ТП 6-20 кВ", field(line_(&Line04::nyzlk)).width(10)},
        {"Заданная энергия, тыс.кВт·ч", field(line_(&Line04::wp))},
        {"Количество линий", field(line_(&Line04::kol_vo), Mask::notNegative()).width(10)},
        {"Сечение магистрали, мм2", crossSection},
    });
    return group("Линия", {data});
}

Control& LineForm::methodChoice() {
    // Reading goes through methodOf, as in methodIs, so that the marked button and the visible
    // groups agree. Writing puts the number of the chosen method straight into n_sx.
    const Binding method{[this] { return methodOf(*line_); },
                         [this](int chosen) { line_.edit().n_sx = chosen; }};
    return group("Вид расчета",
                 {checked(radio("по обобщенным параметрам сетей", method, LineMethod::Generalised)),
                  checked(radio("по полной схеме сети", method, LineMethod::Scheme)),
                  checked(radio("по величине падения напряжения", method, LineMethod::VoltageDrop))});
}

Control& LineForm::loadShape() {
    const Condition byDrop = methodIs(LineMethod::VoltageDrop);
    // k_zap is one stored field under two captions: choosing another method changes what it is
    // called here, not which member is edited. byDrop is copied into the lambda, since the caption
    // is asked for after this method has returned.
    const auto factorCaption = [byDrop]() -> QString {
        return byDrop() ? "Отношение t/Тмах" : "Коэффициент заполнения графика";
    };
    // The tangent is shown for both methods other than the voltage drop, the minimum factor for
    // the full scheme alone.
    Control& tangent = checked(field(line_(&Line04::tg))).keepPlace().visibleWhen(std::not_fn(byDrop));
    tangent.colour(redWhen([this] { return hasOddTangent(*line_); }));
    Control& minimum = checked(field(line_(&Line04::k_min), Mask::notNegative())).keepPlace();
    minimum.visibleWhen(methodIs(LineMethod::Scheme))
        .tip("Задается для расчета минимального режима по полной схеме");
    Control& factors = fields({
        {liveLabel(factorCaption),
         checked(field(line_(&Line04::k_zap), Mask::notNegative("9.99")).width(10))},
        {"Тангенс \"Фи\"", tangent},
        {"Коэффициент минимальной  нагрузки", minimum},
    });
    return group("График нагрузки", {factors});
}

Control& LineForm::generalisedData() {
    // A button's place in this list decides what goes into tip_lin. The drop-down for tip_lin in
    // LineListForm has the same order, so the two have to be changed together.
    const QStringList kinds{"Воздушная линия-380В", "Кабельная линия-380В", "Воздушная линия-220В",
                            "Кабельная линия-220В"};
    // Takes the member to edit, so that the three lengths share one mask, from 0 to 999.99 km.
    const auto length = [this](double Line04::*member) -> Control& {
        return field(line_(member), Mask::notNegative("999.99")).width(10);
    };
    const Condition oddShare = [this] { return hasOddHouseholdShare(*line_); };
    Control& lengths = fields({
        {"Длина магистрали, км", length(&Line04::dlina)},
        {"Длина трехфазных ответвлений, км", length(&Line04::dlina3f)},
        {"Длина однофазных ответвлений, км", length(&Line04::dlina1f)},
    });
    Control& shares = fields({
        {"Доля населения",
         checked(field(line_(&Line04::d_rasp), Mask::notNegative())).colour(redWhen(oddShare))},
        {"Доля электроэнергии, потребляемая на расстоянии 1-2 пролета от ТП",
         checked(field(line_(&Line04::d_n), Mask::notNegative()))},
    });
    // One condition hides the whole group. With the full scheme chosen neither this group nor the
    // measured results are shown, while the scheme buttons below stay visible for any method.
    return group("Обобщенные параметры",
                 {row({radioColumn(kinds, line_(&Line04::tip_lin)), stretch(), lengths, shares})})
        .visibleWhen(methodIs(LineMethod::Generalised));
}

Control& LineForm::voltageDropData() {
    const auto current = [this](double Line04::*member) -> Control& {
        return field(line_(member), Mask::notNegative("999.9"));
    };
    return group("Результаты измерений",
                 {fields({
                     {"Токи фаз, А: ",
                      row({"А", current(&Line04::ia), "В", current(&Line04::ib), "С", current(&Line04::ic)})},
                     {"Отношение сопротивлений нулевого провода к фазному (Rн/Rф)",
                      checked(field(line_(&Line04::rnf), Mask::notNegative()))},
                     {"Величина падения напряжения, %",
                      checked(field(line_(&Line04::d_u), Mask::notNegative()))},
                 })})
        .visibleWhen(methodIs(LineMethod::VoltageDrop));
}

// correctFactors works on the row itself, and what it returns is announced to the user. It sees
// the entry already stored, because this runs after the change.
void LineForm::correct() {
    announce(correctFactors(line_.edit()));
}

} // namespace tiz::tiz10
