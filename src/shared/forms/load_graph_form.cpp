/*
 * Shows the load graphs in a grid, with row buttons, figures computed for the current graph, and
 * exchange with a workbook. The grid, the buttons and the import all work on the one table
 * `tip_gr_`. Imported rows are committed here at once, while the step sums are refreshed as the
 * window closes.
 */
#include "shared/forms/load_graph_form.h"

#include "platform/base/user.h"
#include "platform/tables/folder.h"
#include "shared/load_graph_workbook.h"

namespace tiz {

// `list_` and `graph_` are set up by initialisers in the class, from `tip_gr_` and `list_` in
// turn, so these members must keep their order of declaration.
LoadGraphForm::LoadGraphForm(Shell& shell, Folder& folder, Table<LoadGraph>& tip_gr)
    : Form(shell, "Графики нагрузки", OnTop), folder_(folder), tip_gr_(tip_gr) {
    declareColumns();
    setContent(column({
        list_,
        row({rowButtons(), stretch(), shapeFactorFields(), stretch(), workbookButtons()}),
    }));
}

void LoadGraphForm::declareColumns() {
    list_.hideRecordMarker();
    list_.column("Номер", &LoadGraph::n_gr);
    // One column per step, bound by member name: hour 1 shows `stup1`.
    for (int hour = 1; hour <= loadGraphSteps; ++hour)
        list_.column(QString::number(hour), QString("stup%1").arg(hour), Mask::notNegative());
}

Control& LoadGraphForm::rowButtons() {
    const auto hasGraph = [this] { return graph_.exists(); };
    return row({
        button("Добавить", [this] { list_.append({}); }),
        button("Копировать", [this] { list_.copyCurrent(); }).enabledWhen(hasGraph),
        button("Удалить", [this] { list_.deleteCurrent(); }).enabledWhen(hasGraph),
    });
}

Control& LoadGraphForm::shapeFactorFields() {
    return row({
        "Кз", factorField(&ShapeFactors::fill),          //
        "Tay", factorField(&ShapeFactors::lossTime),     //
        "Кф**2", factorField(&ShapeFactors::squaredForm) //
    });
}

/// Blank for a graph without load.
Control& LoadGraphForm::factorField(double ShapeFactors::*factor) {
    // `factor` is captured by value, since the display can call this after the function has
    // returned.
    const auto value = [this, factor]() -> std::optional<double> {
        const std::optional<ShapeFactors> factors = shapeFactors(*graph_);
        return factors ? std::optional((*factors).*factor) : std::nullopt;
    };
    return display(value, "99.9999");
}

Control& LoadGraphForm::workbookButtons() {
    return column({
        button("Вывести графики нагрузки в файл " + loadGraphFileName(),
               [this] { xexpgr(user(), folder_.path(), tip_gr_); }),
        button("Считать графики нагрузки из файла " + loadGraphFileName(), [this] { importGraphs(); }),
    });
}

void LoadGraphForm::importGraphs() {
    // A false result leaves without a commit, a notice or a move to the first row.
    if (!ximpgr(user(), folder_.path(), tip_gr_))
        return;
    folder_.commit();
    user().notice("Ввод данных закончен ");
    list_.setPosition(0);
}

void LoadGraphForm::onClose() {
    updateStepSums(tip_gr_);
}

} // namespace tiz
