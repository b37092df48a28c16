/*
 * Builds two dialogs that work on the telemetry sets: one prepares calculation cases from boundary
 * nodes, the other runs the hourly calculation. Their common base proposes the measurement
 * interval and supplies a block of controls with that interval, the number of sets and the hours
 * of the period. The first dialog edits its own `boundary_`, read from the context when it is
 * constructed and written back when it closes. The second edits node numbers directly in the
 * register table and shows the figures of `progress_`, which the running method replaces through a
 * callback.
 */
#include "tizoc/calc/forms/methods/telemetry_forms.h"

#include "platform/ui/grid.h"
#include "platform/ui/shell.h"
#include "tizoc/calc/forms/methods/method_windows.h"
#include "tizoc/calc/telemetry/case_files.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {

TelemetryForm::TelemetryForm(Shell& shell, Context& context, const QString& title, int traits)
    : MethodForm(shell, context, title, traits) {
    // Done in the base constructor, so `time1` already has its proposed value when a derived
    // constructor builds the field bound to it.
    proposeInterval(context);
}

Control& TelemetryForm::measurements() {
    // The count and the hours are given as functions, not values, so they can follow sets that are
    // added in the editor opened from here.
    return column({
        note(
            "Предварительно сформируйте необходимые значения ТИ по Рсум и Q c помощью окна  \"Ввод исходных данных ОИК...\""),
        button("Ввод исходных данных ОИК из Excel и их редактирование",
               [this] { shell().open(window::telemetrySets); }),
        fields({{"Интервал измерений, час", field(&context_.calculation.time1, "99.9").width(7)},
                {"Всего замеров",
                 display([this] { return context_.tables.nabor_ti.count(); }, "99999").width(7)},
                {"Расчетный период, час",
                 display([this] { return context_.period.hours(); }, "9999").width(7)}}),
    });
}

TelemetryRegimesForm::TelemetryRegimesForm(Shell& shell, Context& context)
    : TelemetryForm(shell, context, "Подготовка данных ОИК", OnTop), boundary_(storedBoundaryNodes(context)) {
    // Works on the numbers as they now stand in the fields, without waiting for `onClose` to store
    // them.
    const auto prepare = [this] { prepareTelemetryCases(context_, boundary_); };
    setContent(
        column({group("Введите номер узла согласно его порядку в данных ОИК", {boundaryFields()}),
                measurements(), button("Сформировать расчетные схемы по данным ОИК", prepare).primary()}));
}

void TelemetryRegimesForm::onClose() {
    storeBoundaryNodes(context_, boundary_);
}

Control& TelemetryRegimesForm::boundaryFields() {
    constexpr size_t fieldsPerLine = 3;
    std::vector<Items> lines(boundary_.size() / fieldsPerLine);
    for (size_t point = 0; point < boundary_.size(); ++point) {
        Items& line = lines[point / fieldsPerLine];
        line.push_back(QString("Узел-%1").arg(point + 1));
        // The field is bound to the address of its element, so `boundary_` must keep its storage
        // while the dialog exists. A change in any field hands the whole set of nodes to the
        // check.
        line.push_back(field(&boundary_[point], "999999").onChange([this] {
            checkFirstBoundaryNode(context_, boundary_);
        }));
    }
    return fields(lines);
}

HourlyTelemetryForm::HourlyTelemetryForm(Shell& shell, Context& context)
    : TelemetryForm(shell, context, "Почасовой расчет по данным ТИ", Modal) {
    const auto progressText = [this] {
        // Empty until the method reports a set number above 0.
        return progress_.set > 0 ? QString("Расчет %1 замера").arg(progress_.set) : QString();
    };
    setContent(column({
        "Введите номера узлов согласно списку ТИ в таблице",
        row({points(),
             column({measurements(),
                     checkBox("Определять нагрузки по заданным энергиям", &context.calculation.pfromw),
                     losses(), stretch(), liveLabel(progressText),
                     button("Выполнить расчеты", [this] { run(); }).primary()})}),
    }));
}

Control& HourlyTelemetryForm::points() {
    const registers::Numbers cells = registers::telemetryPoints;
    Grid<RegisterRow>& list = grid(context_.tables.name_r);
    list.showRows([cells] { return cells.records(); });
    list.setVisibleRows(cells.size);
    list.hideRecordMarker();
    // Numbers the points from 1 wherever the list starts in the table: if `first` were 21, record
    // 23 would show 3.
    list.computed(
        "ТИ", [cells](const RegisterRow& row) { return row.n_raion - cells.first + 1; }, "99");
    list.column("Номер узла", cells.column, "999999");
    return list;
}

Control& HourlyTelemetryForm::losses() {
    return group("Потери, кВтч",
                 {fields({{"Суммарные", display(&progress_.totalLoadLosses, "9999999").width(11)},
                          {"Нагрузочные", display(&progress_.loadLosses, "999999.9").width(11)},
                          {"Хол. хода", display(&progress_.noLoadLosses, "999999.9").width(11)}})});
}

void HourlyTelemetryForm::run() {
    runHourlyTelemetry(context_, [this](const HourlyProgress& progress) {
        // The copy must come before `refresh`, because the loss displays point into `progress_`
        // and the live label reads its set number.
        progress_ = progress;
        refresh();
    });
}

} // namespace tiz::tizoc
