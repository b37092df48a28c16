/*
 * Builds the dialogs of three loss methods and starts their runs. In the first two, exactFactor
 * and runButton work together through exact_: the check box sets it, and the run button turns it
 * into the GraphShape passed to the method. A run's outcome goes to closeAfter, which decides
 * whether the dialog closes. The remaining buttons open other windows, some of them through
 * openOnPeriodEnergies, which first resets the period of the energies.
 */
#include "tizoc/calc/forms/methods/basic_method_forms.h"

#include "platform/ui/row_ref.h"
#include "platform/ui/shell.h"
#include "tizoc/calc/days/calculated_days.h"
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {

BasicMethodForm::BasicMethodForm(Shell& shell, Context& context, const QString& title)
    : MethodForm(shell, context, title, Modal) {}

// The field edits the settings record itself, not a copy. Clearing the check box only hides the
// field and leaves its value in the record, so the method learns from GraphShape alone whether the
// exact factor was asked for.
Control& BasicMethodForm::exactFactor(const QString& caption, double Settings::*factor) {
    const RowRef<Settings> settings(context_.tables.comm_inf, settingsRecord);
    return row({checkBox(caption, &exact_), stretch(),
                field(settings(factor), "9.9999").visibleWhen([this] { return exact_; }).keepPlace()});
}

// The method is fixed when the button is built, but exact_ is read at each press, so the latest
// state of the check box counts.
Control& BasicMethodForm::runButton(MethodOutcome (*method)(Context&, GraphShape)) {
    const auto run = [this, method] {
        closeAfter(method(context_, exact_ ? GraphShape::Exact : GraphShape::FromFillFactor));
    };
    return button("Выполнить расчет", run).icon("calculate").primary();
}

MaximumLossesForm::MaximumLossesForm(Shell& shell, Context& context)
    : BasicMethodForm(shell, context, "Метод наибольших потерь") {
    const Action openSchemes = [&shell] { shell.open(window::maximumLossSchemes); };
    setContent(column({exactFactor("Точное значение Tay, o.e.", &Settings::tayr), runButton(runMaximumLosses),
                       button("Расчет по типовым схемам", openSchemes).icon("diagram")}));
}

AverageLoadsForm::AverageLoadsForm(Shell& shell, Context& context)
    : BasicMethodForm(shell, context, "Метод средних нагрузок") {
    // Energies, outages and transit work with the node energies and so open through
    // openOnPeriodEnergies. The telemetry regimes and the typical schemes open directly and leave
    // the period's day count as it is.
    setContent(column({
        exactFactor("Точное значение Кф**2", &Settings::k_for),
        runButton(runAverageLoads),
        button("Ввод данных об энергиях", [this] { openOnPeriodEnergies(window::energies); }).icon("rename"),
        button("Расчет по данным ОИК", [this] { openReverseFlows(); }).icon("gauge"),
        button("Подготовка данных ОИК", [&shell] { shell.open(window::telemetryRegimes); }).icon("log"),
        button("Расчет по типовым схемам", [&shell] { shell.open(window::averageLoadSchemes); })
            .icon("diagram"),
        button("Учет отключений оборудования", [this] { openOnPeriodEnergies(window::outages); })
            .icon("outage"),
        button("Расчет транзитных перетоков", [this] { openOnPeriodEnergies(window::transit); })
            .icon("power_flow"),
    }));
}

// Unlike the other buttons, this one gives up the dialog: the reverse-flows window takes its
// place.
void AverageLoadsForm::openReverseFlows() {
    shell().open(window::reverseFlows);
    close();
}

CalculatedDaysForm::CalculatedDaysForm(Shell& shell, Context& context)
    : MethodForm(shell, context, "Метод расчетных суток", Modal) {
    const Action openEnergies = [this] { openOnPeriodEnergies(window::designDay); };
    setContent(column({button("Выполнить расчет", [this] { closeAfter(runCalculatedDays(context_)); })
                           .icon("calculate")
                           .primary(),
                       button("Ввод данных о энергиях", openEnergies).icon("rename")}));
    setSize(320, 0);
}

} // namespace tiz::tizoc
