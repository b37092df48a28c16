/*
 * Builds the summary as a report of one or two tables. The equipment comes first; the lengths by
 * cross-section, with the footer note about them, are added only when the summary has entries for
 * them.
 */
#include "tizoc/results/summary_report.h"

#include "platform/report/report_layout.h"
#include "tizoc/core/reports.h"
#include "tizoc/results/network_summary.h"

namespace tiz::tizoc {
namespace {

ReportTable equipmentTable(const std::vector<SummaryRow>& rows) {
    using Row = SummaryRow;
    ReportLayout<Row> layout{{"Район, класс напряжения", &Row::nam_r}};
    layout.add("Линии", {{"число", &Row::kol_l}, {"суммарная длина, км", &Row::dlina, 2}});
    layout.add("Число трансформаторов", {{"всего", &Row::kol_t}, {"в т.ч. трехобмоточных", &Row::kol_t3}});
    layout.add("Суммарная мощность трансформаторов, кВА",
               {{"всего", &Row::s_tr}, {"в т.ч. трехобмоточных", &Row::s_tr3}});
    ReportTable table =
        layout.table(rows, [](const Row& row) { return row.k_print ? RowStyle::Subtotal : RowStyle::Plain; });
    // Replaces the style that the lambda gave the last row. back() needs a row to be there, so
    // `rows` must not be empty.
    table.rows.back().style = RowStyle::Total;
    return table;
}

// Gives one cell for the caption and two for each band, cable before overhead. Five bands make 11
// cells, which must match the columns of lengthTable in number and order.
std::vector<ReportCell> lengthCells(const ReportCell& caption, const LengthsByVoltage& bands) {
    std::vector<ReportCell> cells{caption};
    for (const LineLengths& lengths : bands)
        cells.insert(cells.end(), {lengths.cable, lengths.overhead});
    return cells;
}

ReportTable lengthTable(const NetworkSummary& summary) {
    ReportTable table{.caption = "Длины участков линий по классам напряжения и сечениям, км",
                      .columns = {{"Сечение, мм²"}}};
    for (const char* band : {"35 - 60 кВ", "110 - 150 кВ", "220 кВ", "330 кВ", "500 кВ и выше"})
        table.columns.insert(table.columns.end(), {{"кабельные", 2, band}, {"воздушные", 2, band}});
    for (const auto& [crossSection, bands] : summary.lengths) {
        // Lengths with a cross-section of 0 get no row, so a summary with no other entry gives a
        // table of just the total.
        if (crossSection != 0)
            table.add(lengthCells(QString::number(crossSection), bands));
    }
    table.add(lengthCells("Всего", summary.totalLengths()), RowStyle::Total);
    return table;
}

} // namespace

Report summaryReport(const Context& context, const NetworkSummary& summary) {
    Report report = landscapeReport(context, "sum_sys", "Обобщенные параметры основных сетей",
                                    equipmentTable(summary.rows));
    if (!summary.lengths.empty()) {
        report.tables.push_back(lengthTable(summary));
        report.footer << "Длины по сечениям даны для ветвей, где заданы марки проводов.";
    }
    return report;
}

} // namespace tiz::tizoc
