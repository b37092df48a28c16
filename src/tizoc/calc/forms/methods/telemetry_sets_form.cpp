/*
 * Edits the telemetry sets in a grid that works directly on the context's table. Sets can be
 * copied, appended and deleted, columns can be filled by calculation, and the table is exchanged
 * with a workbook in the context's folder. The fills and the export go through a helper that asks
 * the user first, while the row buttons and the import start at once.
 */
#include "tizoc/calc/forms/methods/telemetry_sets_form.h"

#include "platform/base/files.h"
#include "platform/ui/grid.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/workbooks.h"

namespace tiz::tizoc {

TelemetrySetsForm::TelemetrySetsForm(Shell& shell, Context& context)
    : Form(shell, "Ввод и редактирование данных ОИК", OnTop), context_(context),
      sets_(grid(context.tables.nabor_ti)) {
    declareColumns();
    setContent(column({sets_, rowButtons(), fills()}));
}

void TelemetrySetsForm::declareColumns() {
    const Mask power = "99999.99";
    sets_.setVisibleRows(15);
    sets_.scrollSideways(); // 44 columns
    sets_.column("Дата", &TelemetrySet::date).width(10);
    sets_.column("Время", &TelemetrySet::time).width(7);
    sets_.column("P_сум", &TelemetrySet::p_fakt, power);
    sets_.column("U БУ, кВ", &TelemetrySet::u_fakt, "999.99");
    // Each point adds a P and a Q column to the four above, so 20 points give 4 + 2 * 20 = 44
    // columns.
    for (int point = 1; point <= telemetryPointCount; ++point) {
        // The lower-case heading doubles as the name of the field: "P7" is shown and "p7" is
        // looked up. A change of the heading's text would therefore break the binding.
        for (const QString& heading : {QString("P%1").arg(point), QString("Q%1").arg(point)})
            sets_.column(heading, heading.toLower(), power).width(7);
    }
}

Control& TelemetrySetsForm::rowButtons() {
    const auto copy = [this] { sets_.append(*sets_.currentRow()); }; // a blank set when there is none
    return row({button("Копировать", copy), button("Добавить", [this] { sets_.append({}); }),
                button("Удалить", [this] { sets_.deleteCurrent(); }), "Всего замеров",
                display([this] { return context_.tables.nabor_ti.count(); }, "99999"), stretch(),
                askingButton("Вывести данные в файл nabor_ti.xlsx", "Формат файла изменен на nabor_ti.xlsx",
                             [this] { exportSets(); }),
                button("Считать данные из файла nabor_ti.xlsx", [this] { importSets(); })});
}

Control& TelemetrySetsForm::fills() {
    // The maximum and the graph number go into the context, which is all that
    // `fillConsumptionFromGraph` receives, so they have to be entered before its button is
    // pressed.
    Calculation& chosen = context_.calculation;
    return row({
        fields({{"Максимум системы, МВТ", field(&chosen.p_maxs, "99999.9").width(9)},
                {"Номер типового графика", field(&chosen.n_tipgr, "9999").width(9)}}),
        column({askingButton("Заменить данные Р сум данными типового графика",
                             "Данные в колонке Рсум будут изменены!",
                             [this] { fillConsumptionFromGraph(context_); })
                    .tip("Заменить данные Р сум по данным типового графика и максимума системы"),
                askingButton("Заменить отсутствующие данные по Q пропорционально тангенсу",
                             "Данные в колонке Q1-Q20 будут изменены!",
                             [this] { fillMissingReactivePowers(context_); })}),
        stretch(),
    });
}

Control& TelemetrySetsForm::askingButton(const QString& caption, const QString& question,
                                         const Action& action) {
    // `question` and `action` are captured by value because the button is pressed long after this
    // call has returned and its arguments are gone. A refusal leaves the data untouched.
    return button(caption, [this, question, action] {
        if (user().agrees({question}))
            action();
    });
}

void TelemetrySetsForm::exportSets() {
    xexpti(context_);
    sets_.setPosition(0);
}

void TelemetrySetsForm::importSets() {
    // Without the workbook the import is not attempted and the table stays as it was; the export
    // button above is the way to create the file.
    if (findFile(context_.folder.filePath("nabor_ti.xlsx")))
        ximpti(context_);
    else
        user().tell("Необходимо сначала создать файл nabor_ti.xlsx !", "Предупреждение");
}

} // namespace tiz::tizoc
