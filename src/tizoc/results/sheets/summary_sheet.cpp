/*
 * Writes the summary of the networks as two tables, one under the other. Each writer returns the
 * first free row and x_oi places the next part from it, so the lengths and the footer move down as
 * the equipment grows. The column letters are fixed, for seven columns of equipment and five
 * voltage bands.
 */
#include "tizoc/results/sheets/summary_sheet.h"

#include "platform/workbook/sheet_table.h"
#include "tizoc/core/context.h"
#include "tizoc/results/network_summary.h"
#include "tizoc/results/sheets/sheet_parts.h"

namespace tiz::tizoc {
namespace {

/// Returns the first row under the table.
int writeEquipment(Sheet& sheet, const std::vector<SummaryRow>& rows) {
    using Row = SummaryRow;
    // The rows start at 6 because the headings take rows 3 to 5.
    SheetTable<Row> table(
        sheet, 6,
        {{{{4, "         Район"}}, &Row::nam_r},
         {{{3, "  Число"}, {4, "  линий"}}, &Row::kol_l},
         {{{3, "Суммарная"}, {4, "   длина"}, {5, " линий, км"}}, &Row::dlina},
         {{{4, "      Число тр-ров"}, {5, "    всего"}}, &Row::kol_t},
         {{{5, "в т.ч.3-обм."}}, &Row::kol_t3},
         {{{3, " Суммарная мощность"}, {4, "трансформаторов, кВА"}, {5, "    всего"}}, &Row::s_tr},
         {{{5, "в т.ч.3-обм."}}, &Row::s_tr3}});
    for (const Row& row : rows) {
        const SheetRange cells = table.add(row);
        if (row.k_print)
            markTotal(cells);
    }
    sheet.cell("A4").bold();
    ruleColumns(sheet.cells("A3:G5"), {"A", "B", "C", "E"});
    sheet.cells("D5:G5").grid();
    ruleColumns(table.body(), {"A", "B", "C", "E"});
    return table.nextRow();
}

/// The headings take the sheet rows `top` and `top` + 1. The caller fills the first two columns.
std::vector<SheetColumn<LengthsByVoltage>> lengthColumns(int top) {
    constexpr std::array<const char*, voltageBandCount> bandNames{
        "          35 - 60 кВ", "         110 - 150 кВ", "            220 кВ", "            330 кВ",
        "       500 кВ и выше"};
    std::vector<SheetColumn<LengthsByVoltage>> columns{{.heading = {{top, "    Всего по системе"}}},
                                                       {.heading = {{top, "Сечение"}, {top + 1, "   мм2"}}}};
    // Each band takes two columns, from C on: cable, then overhead, with the band's name over the
    // first. The lambdas hold `band` by value, as they are called after the loop has ended.
    for (int band = 0; band < voltageBandCount; ++band) {
        columns.push_back({{{top, bandNames[band]}, {top + 1, " кабельные"}},
                           [band](const LengthsByVoltage& lengths) { return lengths[band].cable; },
                           "0.00"});
        columns.push_back({{{top + 1, "воздушные"}},
                           [band](const LengthsByVoltage& lengths) { return lengths[band].overhead; },
                           "0.00"});
    }
    return columns;
}

/// Returns the first row under the table.
int writeLengths(Sheet& sheet, int captionRow, const NetworkSummary& summary) {
    sheet.cell(captionRow, "A")
        .set(
            "Длины участков линий по классам напряжения и сечениям, км (для ветвей, где заданы марки проводов)")
        .bold()
        .fontSize(12);
    const int top = captionRow + 1;
    SheetTable<LengthsByVoltage> table(sheet, top + 2, lengthColumns(top));
    for (const auto& [crossSection, lengths] : summary.lengths) {
        // A cross-section of 0 gives an empty row in place of its figures.
        if (crossSection == 0)
            table.addBlank();
        else
            table.add(lengths).column("B").set(crossSection);
    }
    table.addBlank();
    // The total is the summary's own and is not added up from the rows written above.
    table.add(summary.totalLengths()).bold().lineAbove().column("A").set("Cумма по всем сечениям");

    sheet.cells(top + 1, "C", top + 1, "L").grid().format("0.00");
    sheet.setWidth("L", lastColumnWidth);
    table.body().frame();
    // Starts at `top` so that the lines run through the headings too; from D on, each closes a
    // pair of cable and overhead columns.
    ruleColumns(table.rows(top, table.lastRow()), {"A", "B", "D", "F", "H", "J"});
    return table.nextRow();
}

} // namespace

void x_oi(Sheet& sheet, const Context& context, const NetworkSummary& summary) {
    sheet.cell("A1").set("Обобщенные параметры основных сетей " + context.options.pcenergo).bold();
    sheet.cell("A2").set(periodLine(context.period.pname_mec));
    // With 10 rows of equipment in sheet rows 6 to 15 this returns 16. The caption of the lengths
    // then goes to 17, their headings to 18 and 19, and their first row to 20, so one row stays
    // empty between the tables.
    const int underEquipment = writeEquipment(sheet, summary.rows);
    const int underLengths = writeLengths(sheet, underEquipment + 1, summary);
    writeFooter(sheet, context, underLengths + 1);
}

} // namespace tiz::tizoc
