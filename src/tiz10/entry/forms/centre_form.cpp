/*
 * Builds the window in which one supply centre is edited, calculated and reported on. The panels
 * are bound to the single row `centre_`, so fields, colours, captions and visibility conditions
 * all read the same data. A change of the tangent or of the graph settings runs `check`, which
 * announces faults and fills in voltages. The command buttons pass the key of the window's path to
 * the calculations and reports, or open further windows for that path.
 */
#include "tiz10/entry/forms/centre_form.h"

#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/reports/regulation_report.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/feeders_report.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/forms/numbering.h"
#include "tiz10/entry/input_checks.h"

namespace tiz::tiz10 {
namespace {

// Both factor modes edit the same field, `k_zapol`, so this caption is what tells the user which
// factor is meant. A mode that is neither of the two named here reads as the form factor.
QString factorCaption(int mode) {
    if (mode == GraphMode::HourlyGraphs)
        return "Номер типового графика";
    return mode == GraphMode::FillFactor ? "Коэффициент заполнения графика" : "Коэффициент формы графика";
}

} // namespace

// `centre_` is set in the initialiser list because the panels built in the body bind their
// controls to it.
CentreForm::CentreForm(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Информация о центре питания", Modal),
      centre_(rowAt(context.tables.zentr, Level::Centre)) {
    setContent(column({identity(), row({column({busData(), loadGraph()}), commands()})}));
}

Control& CentreForm::identity() {
    return row({pathBox(path().pnamefd()),
                fields({{"Номера ЦП:", row({"РЭС:", display(centre_(&Centre::nres), "999"),
                                            "ЦП:", display(centre_(&Centre::nzp), "999")})},
                        {"Диспетчерский номер ЦП", field(centre_(&Centre::dnzp))}})});
}

// The two helpers take a member pointer, so one definition serves both the maximum and the minimum
// load. The actual voltages can be edited, while the recommended ones are only displayed.
Control& CentreForm::busData() {
    const auto voltage = [this](double Centre::*member) -> Control& {
        return field(centre_(member), Mask::notNegative("99.9")).width(10);
    };
    const auto recommended = [this](double Centre::*member) -> Control& {
        return display(centre_(member), "99.99")
            .width(10)
            .tip("Рекомендуемые напряжения обновятся после расчета \"Регулирование напряжения\"");
    };
    return group("Шины ЦП",
                 {fields({
                     {"Номинальное напряжение cети, кВ", voltage(&Centre::unom)},
                     {{}, label("фактическое"), label("рекомендуемое")},
                     {"Напряжение на шинах ЦП в максимум нагрузки, кВ", voltage(&Centre::umax),
                      recommended(&Centre::ur_max)},
                     {"Напряжение на шинах ЦП в минимум нагрузки, кВ", voltage(&Centre::umin),
                      recommended(&Centre::ur_min)},
                     {"Отпуск с шин ЦП в абонентские фидеры, тыс.кВт·ч",
                      field(centre_(&Centre::ener_stor), Mask::notNegative())},
                     {"Тангенс \"Фи\" в ЦП",
                      field(centre_(&Centre::tg_zp))
                          .colour(redWhen([this] { return centre_->tg_zp > greatestUsualTangent; }))
                          .onChange([this] { check(); })},
                 })});
}

// The three buttons stand in two groups but are bound to the one `tip_graph`, so a choice in one
// group replaces the choice in the other.
Control& CentreForm::loadGraph() {
    const auto mode = [this](const QString& caption, int code) -> Control& {
        return radio(caption, centre_(&Centre::tip_graph), code).onChange([this] { check(); });
    };
    // The factors stand under the method of one line, so that the group is no taller than its methods.
    return group(
        "График нагрузки",
        {row({group("Метод средних нагрузок", {mode("расчет Кф по коэф. заполнения", GraphMode::FillFactor),
                                               mode("точное значение Кф", GraphMode::FormFactor)}),
              column({group("Метод расчетных суток",
                            {mode("по cуточным графикам на ТП", GraphMode::HourlyGraphs)}),
                      graphFactors()})})});
}

// The factor and the graph number share one place in the row: their conditions are exact
// opposites, so one of them is visible at a time. The minimum load factor is hidden with hourly
// graphs too, but keeps its place.
Control& CentreForm::graphFactors() {
    const Condition byGraphs = [this] { return centre_->tip_graph == GraphMode::HourlyGraphs; };
    // `fault` ties a field to its own message, and the field is red while that message is not
    // empty. The callbacks run after this function has returned, so they must copy `fault` and not
    // refer to it.
    const auto factor = [&](double Centre::*member, QString GraphFaults::*fault) -> Control& {
        return field(centre_(member), Mask::notNegative("9.99"))
            .visibleWhen(std::not_fn(byGraphs))
            .colour(redWhen([this, fault] { return !(graphFaults(*centre_).*fault).isEmpty(); }))
            .onChange([this] { check(); });
    };
    return fields({
        {liveLabel([this] { return factorCaption(centre_->tip_graph); }),
         row({factor(&Centre::k_zapol, &GraphFaults::factor),
              field(centre_(&Centre::nom_graf), graphNumber()).visibleWhen(byGraphs).onChange([this] {
                  check();
              })})},
        {"Коэффициент минимальной  нагрузки", factor(&Centre::k_min, &GraphFaults::minimum).keepPlace()},
    });
}

Control& CentreForm::commands() {
    // The path is read when the button is pressed, not when it is made.
    const auto opening = [this](const QString& caption, const QString& name) -> Control& {
        return button(caption, [this, name] { openFor(path(), name); });
    };
    // The loss calculation is enabled only while the `factor` fault is empty. A fault in the
    // minimum load factor alone colours its field but does not disable the button.
    return column({
        group(
            "Расчет",
            {button("Расчет потерь", [this] { calculate(); }).icon("calculate").primary().enabledWhen([this] {
                 return graphFaults(*centre_).factor.isEmpty();
             }),
             checkBox("Расчет % потерь по отпуску в сеть 0,4  кВ", &context_.options.pvel),
             opening("Расчет потерь для нестандартного периода времени", window::period)
                 .icon("period_settings"),
             button("Регулирование напряжения", [this] { previewRegulation(context_, path().key); })
                 .icon("display_settings"),
             opening("Данные для ТКЗ", window::shortCircuit).icon("lightning")}),
        group("Результаты",
              {button("Параметры фидеров", [this] { previewFeeders(context_, path().key); }).icon("report"),
               opening("Просмотр архива потерь", window::monthArchive).icon("archive"),
               opening("Вывод в Excel", window::centreWorkbook)
                   .icon("workbook")
                   .tip("Вывод потерь и дополнительной информации в Excel"),
               stretch()}),
    });
}

// Runs on activation as well as after edits, so faults in stored data are announced before the
// user changes anything.
void CentreForm::check() {
    announce(graphFaults(*centre_).messages());
    fillInVoltages(centre_.edit());
}

void CentreForm::calculate() {
    const CalculationPeriod period = settingsPeriod(context_);
    // A period of zero days ends here, before the row is edited or a calculation starts.
    if (period.kol_day == 0)
        return user().notice("Задайте расчетный период");
    // The voltage fields have no `onChange`, so a voltage may have been edited since the last
    // `check`. Filling in again here lets the run start from completed data.
    fillInVoltages(centre_.edit());
    calculateAndReportCentre(context_, path().key, period);
}

} // namespace tiz::tiz10
