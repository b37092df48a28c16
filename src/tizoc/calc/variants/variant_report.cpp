/*
 * Builds the report on the rows of `nxpe`: a fixed table of levels and losses, then tables of
 * district losses and of controlled flows. List members of a row become one column per element
 * through listFields, and addUsedColumns drops the unused ones and splits the rest into tables.
 * All tables are made from the same copy of the rows.
 */
#include "tizoc/calc/variants/variant_report.h"

#include "platform/report/report_layout.h"
#include "tizoc/core/context.h"
#include "tizoc/core/reports.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

using Fields = std::vector<ReportField<VariantRun>>;
using Runs = std::vector<VariantRun>;

// The number of the variant comes on top of these.
constexpr size_t columnsPerTable = 15;

// Every table starts from this column, so that the rows of a split table can still be matched by
// variant.
ReportLayout<VariantRun> numbered() {
    return {{"Вариант", &VariantRun::n_ras}};
}

/// A column for each element of a list, headed by its number.
template <size_t size>
Fields listFields(std::array<double, size> VariantRun::*list, const QString& heading, int decimals) {
    Fields fields;
    // The closure copies the member pointer and the index, so the fields remain valid after this
    // function returns.
    for (size_t i = 0; i < size; ++i)
        fields.push_back(
            {heading.arg(i + 1), [=](const VariantRun& run) { return (run.*list)[i]; }, decimals});
    return fields;
}

ReportTable lossTable(const Runs& runs) {
    return numbered()
        .add("", {{"Отпуск в сеть, %", &VariantRun::psum}})
        .add("Генерация групп, %", listFields(&VariantRun::uzel, "%1", 0))
        .add("Генерация групп, МВт", listFields(&VariantRun::p, "Р%1", 2))
        .add("", {{"Рсум, МВт", &VariantRun::p_sum, 2}})
        .add("Потери, МВт",
             {{"нагрузочные", &VariantRun::dp_load, 3}, {"холостого хода", &VariantRun::dp_xx, 3}})
        .table(runs);
}

/// Adds as many tables as it takes to show those of the columns that are not all zeros.
void addUsedColumns(Report& report, const QString& group, Fields fields, const Runs& runs) {
    // One nonzero value in any run keeps the column for all of them. Without runs every column
    // counts as unused, and no table is added.
    std::erase_if(fields, [&](const ReportField<VariantRun>& field) {
        return std::ranges::all_of(runs, [&](const VariantRun& run) { return field.value(run).number == 0; });
    });
    // Twenty used columns make a table of 15 and one of 5.
    for (size_t first = 0; first < fields.size(); first += columnsPerTable) {
        const size_t last = std::min(first + columnsPerTable, fields.size());
        report.tables.push_back(
            numbered().add(group, Fields(fields.begin() + first, fields.begin() + last)).table(runs));
    }
}

} // namespace

Report variantReport(const Context& context) {
    const Runs runs = context.tables.nxpe.rows();
    Report report = landscapeReport(context, "nxpe", "Результаты вариантных расчетов", lossTable(runs));
    report.footer << QString("Количество вариантов: %1").arg(runs.size());
    addUsedColumns(report, "Нагрузочные потери по отмеченным районам, МВт",
                   listFields(&VariantRun::r_pot, "%1-й район", 3), runs);
    addUsedColumns(report, "Потоки контролируемых ветвей, МВт", listFields(&VariantRun::pt, "Поток%1", 2),
                   runs);
    return report;
}

} // namespace tiz::tizoc
