/*
 * Writes the sheet of power losses from the rows of `poteri`. The rows are copied, stripped of the
 * inflow and brought to one unit, then grouped by district and written with a sum under each
 * group, the last sum being that of the network. When the last power flow left no results, a note
 * and the footer replace the table.
 */
#include "tizoc/results/sheets/power_sheet.h"

#include "platform/base/numbers.h"
#include "platform/workbook/sheet_table.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/core/context.h"
#include "tizoc/results/sheets/sheet_parts.h"

namespace tiz::tizoc {
namespace {

using Row = PowerLosses;

constexpr int headingRow = 4;
constexpr int firstRow = 8;

// The value may be a function or a pointer to a field, as std::function can call both with a row.
// The number itself is rounded, whatever `format` then shows.
SheetColumn<Row> figure(std::vector<HeadingCell> heading, const std::function<double(const Row&)>& value,
                        int decimals, const char* format) {
    return {std::move(heading), rounded(value, decimals), format};
}

std::vector<SheetColumn<Row>> powerColumns() {
    return {
        {{{5, "         Район"}}, [](const Row& row) { return " " + row.nazv; }},
        figure({{6, "  в линиях"}}, lineLosses, 3, "0.000"),
        figure({{5, "       нагрузочные"}, {6, "в трансфор-"}, {7, "  маторах"}}, transformerLosses, 3,
               "0.000"),
        figure({{6, "суммарные"}, {7, "активные"}}, loadLosses, 3, "0.000"),
        figure({{6, "суммарные"}, {7, "реактивные"}}, reactiveLoadLosses, 3, "0.000"),
        figure({{4, "Потери мощности, тыс.кВт (тыс.квар)"}, {6, " в шунтах трансфор-ров"}, {7, " активные"}},
               &Row::pot_pxx, 3, "0.000"),
        figure({{7, " реактивные"}}, &Row::pot_qxx, 3, "0.000"),
        figure({{5, "холостого хода"}, {6, " генерация"}, {7, "      ВЛ"}}, &Row::gen_ql, 3, "0.000"),
        figure({{6, " на корону"}}, &Row::pot_kor, 3, "0.000"),
        figure({{6, "в изоляции"}, {7, "       КЛ"}}, &Row::pot_piz, 3, "0.000"),
        figure({{5, "        суммарные"}, {6, "  активные"}}, activeLosses, 3, "0.00"),
        figure({{6, "реактивные"}}, reactiveLosses, 2, "0.00"),
        figure({{4, " Суммарные нагрузки"}, {6, "  активная"}, {7, "     МВт"}}, &Row::p_nag, 2, "0.00"),
        figure({{6, "реактивная"}, {7, "    Мвар"}}, &Row::q_nag, 2, "0.00"),
    };
}

/// The rows of `poteri` but for the inflow. The extra losses are stored as energies of the period, and
/// become mean powers here.
std::vector<Row> powerRows(const Context& context) {
    // A copy, so the table in the context keeps its energies.
    std::vector<Row> rows = context.tables.poteri.rows();
    std::erase_if(rows, [](const Row& row) { return row.n_podr == inflowDistrict; });
    for (Row& row : rows) {
        if (row.n_unom != extraLossesDigit)
            continue;
        // An extra loss of 1440 over a period of 720 hours becomes 2. This has to precede the
        // sums, which would otherwise add energies to powers.
        for (auto energy : {&Row::pot_ppl, &Row::pot_ppt, &Row::pot_pxx})
            row.*energy /= context.period.hours();
    }
    return rows;
}

void addSubtotal(SheetTable<Row>& table, const Row& sum, const char* caption) {
    const SheetRange cells = table.add(sum);
    cells.column("A").set(caption);
    // Column K rounds to three decimals by itself; a sum is written again with two, so 12.3456
    // gives 12.35 and not 12.346.
    cells.column("K").set(roundTo(activeLosses(sum), 2));
    markTotal(cells);
}

/// The last group is the whole network. With one district it has no rows by class of its own, and may
/// consist of the extra losses alone.
Row systemTotal(const std::vector<Row>& lastGroup, const std::vector<Row>& allRows) {
    // `lastGroup` must not be empty. If it starts with an extra loss, all rows are summed, the
    // district's included. Otherwise it is the network's own group or the sole district, and
    // adding the other rows would count losses twice.
    return sumOf(lastGroup.front().n_unom == extraLossesDigit ? allRows : lastGroup);
}

void addDistricts(SheetTable<Row>& table, const std::vector<Row>& rows) {
    const std::vector<std::vector<Row>> groups = byDistrict(rows);
    for (const std::vector<Row>& group : groups) {
        for (const Row& row : group)
            table.add(row);
        // Compares addresses, so the last group is found by its position and not by its contents.
        if (&group == &groups.back())
            addSubtotal(table, systemTotal(group, rows), " Bсего по cистеме");
        else
            addSubtotal(table, sumOf(group), " Bсего по району");
    }
    if (rows.empty())
        table.addBlank();
}

} // namespace

void x_mf(Sheet& sheet, const Context& context) {
    writeLossTitle(sheet, context, "Потери мощности в основных сетях ", context.period.pname_mec);
    // The note goes to row 4 and the footer to row 6, and no table is made.
    if (writeFlowFailure(sheet, context, headingRow))
        return writeFooter(sheet, context, headingRow + 2);
    SheetTable<Row> table(sheet, firstRow, powerColumns());
    addDistricts(table, powerRows(context));
    writeFooter(sheet, context, table.nextRow());

    table.ruleHeadings(headingRow, {"B6:E7", "F7:G7", "H6:N7"},
                       {"A4:A7", "B4:L4", "B5:E5", "F5:J5", "F6:G6", "K5:L5", "M4:N5"});
    sheet.setWidth("N", lastColumnWidth);
    ruleColumns(table.body(), {"A", "E", "J", "L"});
}

} // namespace tiz::tizoc
