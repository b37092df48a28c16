/*
 * Builds a two-page window on a feeder and binds its controls to the feeder's row, while the row
 * of its centre decides by tip_graph which graph field is shown. The result of faults() is used
 * three times over: it colours the fields, supplies the messages after a change, and decides
 * whether the window may close. The second page only displays figures of the feeder and offers the
 * exchange of line data with a workbook. Opening copies unom from the centre, and closing also
 * closes the list of 0.4 kV lines.
 */
#include "tiz10/entry/forms/feeder_form.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/core/transfer/exchange_workbooks.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/forms/line_list_form.h"
#include "tiz10/entry/forms/numbering.h"

namespace tiz::tiz10 {
namespace {

constexpr double highCurrentDensity = 2;      ///< A/mm²
constexpr double excessiveCurrentDensity = 5; ///< A/mm²
constexpr char energyMask[] = "99999999.999"; ///< thousand kWh, shown to the kWh as a calculation leaves them

QColor densityColour(double density) {
    // Both limits are exclusive and the higher is tested first: 5.1 gives red, 5 and 2.1 give dark
    // red, and 2 gives an invalid QColor, which means no special colour.
    if (density > excessiveCurrentDensity)
        return Qt::red;
    return density > highCurrentDensity ? QColor(Qt::darkRed) : QColor();
}

QString factorCaption(int mode) {
    if (mode == GraphMode::HourlyGraphs)
        return "Номер графика";
    // Any mode other than hourly graphs and fill factor gets the form factor caption, so a further
    // mode would need a case here and a field in graphFactor().
    return mode == GraphMode::FillFactor ? "Коэффициент заполнения графика " : "Коэффициент формы графика ";
}

} // namespace

// The rows are looked up once, from the path that is current now. The value of pras_doli_ is read
// through feeder_, so it must stay declared after feeder_: members are initialised in the order of
// declaration.
FeederForm::FeederForm(Shell& shell, Context& context)
    : SchemeOpeningForm(shell, context, context.current, "Информация о фидере"),
      centre_(rowAt(context.tables.zentr, Level::Centre)),
      feeder_(rowAt(context.tables.fider, Level::Feeder)), pras_doli_(feeder_->ras_doli) {
    setContent(column({
        checked(pages({
            {"Нагрузка головного участка",
             column({identity(), row({headSection(), ownLoadShape()}), lowVoltageSupply()})},
            {"Обобщенные параметры", generalisedParameters()},
        })),
        commands(),
    }));
}

Control& FeederForm::checked(Control& field) {
    // A doubtful entry is announced here but not undone; it is mayClose() that refuses. Returning
    // the control lets callers chain width, visibility and colour.
    return field.onChange([this] { announce(faults().messages()); });
}

Control& FeederForm::identity() {
    return row({pathBox(path().pnamefd()),
                fields({{"Номера фидера:", row({"РЭС:", display(feeder_(&Feeder::nres), "999"),
                                                "ЦП:", display(feeder_(&Feeder::nzp), "999"),
                                                "фидер:", display(feeder_(&Feeder::nfid), "9999")})},
                        {"Диспетчерский номер фидера", field(feeder_(&Feeder::dnfid))}})});
}

Control& FeederForm::headSection() {
    // The return type is spelled out because a deduced one would drop the reference and yield a
    // Control by value.
    const auto flag = [this](const QString& caption, bool Feeder::*member) -> Control& {
        return checked(checkBox(caption, feeder_(member)));
    };
    return group(
        "Головной участок",
        {fields({{"Энергия, отпущенная в фидер по головному участку, тыс.кВт·ч",
                  field(feeder_(&Feeder::enerp), Mask::notNegative(energyMask))},
                 {"Отключен, дней", checked(field(feeder_(&Feeder::podkl), Mask::notNegative()))}}),
         flag("Энергия на головном участке неизвестна", &Feeder::kol_uch),
         row({flag("Последовательный фидер", &Feeder::sost).tip("Фидер, подсоединенный к другому фидеру"),
              flag("Вариант фидера", &Feeder::v_fid).tip("Другая схема фидера")})});
}

Control& FeederForm::lowVoltageSupply() {
    const QStringList sources{"Использовать заданную энергию", "Использовать заданную долю",
                              "Использовать расчетную долю", "Задается потреблением в сети 0,4кВ"};
    const Binding source = feeder_(&Feeder::ras_doli);
    // Codes start at 1 but the list at 0: option(3) takes sources[2], the calculated share, and
    // stands for the value 3 in ras_doli. Locals are captured by reference, so the lambda must not
    // outlive this function.
    const auto option = [&](int code) -> Control& { return radio(sources[code - 1], source, code); };
    // The options in two columns keep the page low enough for a screen at 125 % scaling.
    return group(
        "Отпуск в сеть 0,4 кВ",
        {row({fields({{option(1), option(2)}, {option(3), option(4)}}), stretch(),
              fields({{"Энергия, отпущенная в сеть 0,4 кВ, тыс.кВт.ч",
                       field(feeder_(&Feeder::ener04), Mask::notNegative(energyMask))},
                      {{}, label("заданная"), label("расчетная")},
                      {"Доля энергии, отпускаемой в сеть 0,4 кВ, %",
                       checked(field(feeder_(&Feeder::dola04), Mask::notNegative("999.99")).width(10)),
                       display(feeder_(&Feeder::dola04a), "999.99").width(10)}})})});
}

Control& FeederForm::ownLoadShape() {
    Control& tangent = checked(field(feeder_(&Feeder::tg_fid))).keepPlace();
    tangent.visibleWhen([this] { return feeder_->ind_tg; }).colour(redWhen([this] {
        return feeder_->tg_fid > greatestUsualTangent;
    }));

    Control& minimum = checked(field(feeder_(&Feeder::k_min), Mask::notNegative())).keepPlace();
    // With hourly graphs the number of a graph takes the place of the factors, so ind_graf alone
    // does not show this field.
    minimum.visibleWhen([this] { return feeder_->ind_graf && graphMode() != GraphMode::HourlyGraphs; })
        .colour(redWhen([this] { return !faults().minimum.isEmpty(); }));

    Control& shape = fields({
        {checked(checkBox("Индивидуальный tgФ фидера", feeder_(&Feeder::ind_tg))), tangent},
        {checked(checkBox("Индивидуальный график", feeder_(&Feeder::ind_graf)))
             .tip("Индивидуальный коэффициент заполнения или номер графика")},
        {liveLabel([this] { return feeder_->ind_graf ? factorCaption(graphMode()) : QString(); }),
         graphFactor()},
        {"Коэффициент минимальной  нагрузки", minimum},
    });
    return group("Отличия от ЦП", {row({shape, stretch()})});
}

/// One field for each mode of the centre, in one place.
Control& FeederForm::graphFactor() {
    // The fields have opposing conditions on one graphMode(), so at most one is visible, and none
    // without ind_graf. In fill factor mode, for instance, k_zapol shows while k_zapr and nom_graf
    // are hidden.
    const auto factor = [this](const Binding& value, Mask mask, int mode) -> Control& {
        return checked(field(value, mask).width(10))
            .visibleWhen([this, mode] { return feeder_->ind_graf && graphMode() == mode; })
            .colour(redWhen([this] { return !faults().factor.isEmpty(); }));
    };
    return row({factor(feeder_(&Feeder::k_zapol), Mask::notNegative("9.99"), GraphMode::FillFactor),
                factor(feeder_(&Feeder::k_zapr), Mask::notNegative("9.99"), GraphMode::FormFactor),
                factor(feeder_(&Feeder::nom_graf), graphNumber(), GraphMode::HourlyGraphs)});
}

/// Read-only figures under titles rather than in boxes, so that the page fits a screen at 125 % scaling.
Control& FeederForm::generalisedParameters() {
    return column({label("Состав фидера").asTitle(), structure(),
                   row({column({label("Эквивалентные параметры").asTitle(), equivalents()}), stretch(),
                        lineWorkbook()})});
}

Control& FeederForm::structure() {
    const auto shown = [this](auto member, Mask mask = "9999999") -> Control& {
        return display(feeder_(member), mask).width(10);
    };
    // The empty cell in the row of lengths stands for a figure that is not given, and keeps dl_bal
    // in the third column, under the caption for the balance.
    return fields({
        {{},
         label("всего"),
         label("из них отключенных").width(20),
         label("в т.ч. на балансе энергосистемы").width(31),
         label("из них отключенных")},
        {"Суммарная мощность РТ 6-20/0.4 кВ, кВ·A ", shown(&Feeder::st_sum), shown(&Feeder::st_o),
         shown(&Feeder::st_bal), shown(&Feeder::st_ob)},
        {"Суммарное количество РТ . . . . . . . . .", shown(&Feeder::kol_tr), shown(&Feeder::kol_tro),
         shown(&Feeder::kol_trb), shown(&Feeder::kol_trob)},
        {"Суммарная длина линий фидера, км ",
         shown(&Feeder::dl_sum, "9999.99"),
         {},
         shown(&Feeder::dl_bal, "9999.99")},
    });
}

Control& FeederForm::equivalents() {
    const auto shown = [this](double Feeder::*member, Mask mask = "99999.99") -> Control& {
        return display(feeder_(member), mask).width(10);
    };
    return fields({
        {"Сечение проводов гол. участка, кв.мм", shown(&Feeder::ss_gol, "9999")},
        {"Эквивалентное сопротивление линий (R, X), Ом  . . . . . . . . . . .",
         shown(&Feeder::re_lin, "9999.999"), shown(&Feeder::xe_lin, "9999.999")},
        {"Эквивалентное сопротивление трансформаторов (R, X), Ом ", shown(&Feeder::re_tr, "9999.999"),
         shown(&Feeder::xe_tr, "9999.999")},
        {"Нагрузочные потери в линиях при полной загрузке РТ, % . . . . . . . . . . ",
         shown(&Feeder::dp_lin)},
        {"Плотность тока на головном участке при полной загрузке РТ, А/кв.мм",
         shown(&Feeder::imax).colour([this] { return densityColour(feeder_->imax); })},
        {"Потери холостого хода трансформаторов кВт, квар ", shown(&Feeder::px), shown(&Feeder::qx)},
    });
}

Control& FeederForm::lineWorkbook() {
    // The name serves the captions only. The commands receive the path instead, so a change of the
    // file's name must be made in both places. Only reading depends on noLineSchemeOpen(); writing
    // is offered regardless.
    const QString file = path().pcfd() + " схемы 0,4 кВ.xlsx";
    return column({button("Вывести данные в файл " + file, [this] { xexpu04(context_, path()); })
                       .tip("Вывод информации по линиям 0,4 кВ"),
                   button("Cчитать данные из файла " + file, [this] { ximpu04(context_, path()); })
                       .tip("Ввод информации о схемах линий 0,4 кВ")
                       .enabledWhen(noLineSchemeOpen())});
}

Control& FeederForm::commands() {
    // The list receives the mode from the time of opening: if ras_doli was 1 and the user has
    // since picked 3, it still gets 1.
    const Action listLines = [this] {
        shell().open<LineListForm>(window::lineList, context_, path(), pras_doli_);
    };
    return row({schemeButton("Информация об участках фидера", window::feederSections),
                button("Информация о линиях 0.4 кВ", listLines), stretch(),
                schemeButton("Схема фидера", window::feederDiagram),
                schemeButton("Редактор схемы", window::feederDiagramEditor)});
}

void FeederForm::onOpen() {
    // Overwrites the feeder's own unom at each opening, so a value that differs from the centre's
    // does not survive.
    feeder_.edit().unom = centre_->unom;
}

bool FeederForm::mayClose() {
    // One list serves both the messages and the verdict, so a refusal to close comes with its
    // reason.
    const QStringList complaints = faults().messages();
    announce(complaints);
    return complaints.isEmpty();
}

void FeederForm::onClose() {
    // The list was opened with this form's path and pras_doli_, so it is not left behind when the
    // form goes.
    shell().close(window::lineList);
    SchemeOpeningForm::onClose();
}

} // namespace tiz::tiz10
