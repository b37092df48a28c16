/*
 * Writes the energy losses of a period to a sheet in a full or a short form. Both forms start a
 * list of columns with the caption and the losses and hand it to writeTable, which appends the
 * supply columns, writes the rows and returns the table. The headings and rules follow at fixed
 * cell addresses, which fit six kinds of loss and have to move when the number or order of columns
 * changes.
 */
#include "tizoc/results/sheets/energy_sheets.h"

#include "platform/base/numbers.h"
#include "platform/workbook/sheet_table.h"
#include "tizoc/calc/methods/loss_kinds.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/calc/methods/regime_energies.h"
#include "tizoc/calc/methods/supply_figures.h"
#include "tizoc/results/sheets/sheet_parts.h"

namespace tiz::tizoc {
namespace {

using Row = EnergyLosses;
using EnergyColumns = std::vector<SheetColumn<Row>>;

constexpr int headingRow = 4;
constexpr int firstRow = 8;
constexpr int lossDecimals = 3;

SheetColumn<Row> captionColumn(const char* heading) {
    return {{{5, heading}}, &Row::n_unom};
}

/// It stays empty in the row of the inflow.
SheetColumn<Row> lossColumn(const LossKind& kind, Bound bound, bool isRounded) {
    // The lambda copies `kind`, so the column doesn't depend on the loop that passed it in. A row
    // of the inflow gives an empty cell, not 0, and an unrounded loss keeps all its digits under
    // the three-decimal format.
    const auto value = [=](const Row& row) {
        const double loss = kind.at(bound, row);
        return isInflowRow(row) ? CellValue() : isRounded ? roundTo(loss, lossDecimals) : loss;
    };
    return {.value = value, .format = "0.000"};
}

// Adds the lower bound, the mean and the upper bound, in the order that the headings and font
// sizes of x_pf count on. Only the two bounds of `pot_piz` are rounded: a bound of 0.12345 is
// stored as 0.123, while a mean of 0.12345 stays as it is.
void addBoundColumns(EnergyColumns& columns, const LossKind& kind) {
    const auto add = [&](const char* heading, Bound bound) {
        const bool isRounded = bound != Bound::Mean && kind.mean == &Row::pot_piz;
        columns.push_back(lossColumn(kind, bound, isRounded));
        columns.back().heading = {{7, heading}};
    };
    add(" минимальные", Bound::Lower);
    add("   средние", Bound::Mean);
    add("максимальные", Bound::Upper);
}

// Adds six columns: active and reactive inflow, the same pair for own consumers, then `sum_pg` and
// `sum_qg`. The first four are rounded to one decimal; the last two come straight from the row and
// are only formatted.
void addSupplyColumns(EnergyColumns& columns) {
    for (const auto energy : {inflow, supplyToOwnConsumers}) {
        for (const auto part : {&EnergyPair::active, &EnergyPair::reactive})
            columns.push_back({{}, [=](const Row& row) { return roundTo(energy(row).*part, 1); }, "0.0"});
    }
    columns.push_back({{}, &Row::sum_pg, "0.0"});
    columns.push_back({.value = &Row::sum_qg, .format = "0.0", .width = lastColumnWidth});
}

/// Writes all but the headings of the figures, and returns the table.
SheetTable<Row> writeTable(Sheet& sheet, const Context& context, const PeriodLosses& losses,
                           EnergyColumns columns) {
    writeLossTitle(sheet, context, "Потери электроэнергии в основных сетях ", losses.period);
    addSupplyColumns(columns);
    SheetTable<Row> table(sheet, firstRow, std::move(columns));
    for (const Row& row : losses.rows) {
        const SheetRange cells = table.add(row);
        if (row.k_print)
            markTotal(cells);
    }
    writeFooter(sheet, context, table.nextRow());
    return table;
}

// Row 7 of B to S is left out, as addBoundColumns has put the names of the bounds there.
void writeFullHeadings(Sheet& sheet) {
    writeTexts(sheet, {{"I4", "П О Т Е Р И     Э Л Е К Т Р О Э Н Е Р Г И И , тыс.кВтч"},
                       {"D5", "     нагрузочные"},
                       {"C6", " в линиях"},
                       {"E6", "        в трансформаторах"},
                       {"I5", "холостого хода"},
                       {"L5", " на корону"},
                       {"O5", "в изоляции КЛ"},
                       {"R5", "суммарные"}});
    writeTexts(sheet, {{"T4", " Поступление в сеть "}, {"T7", "  активное"}, {"U7", "реактивное"}});
    writeTexts(sheet, {{"V4", "     Отпуск в сеть"},
                       {"V5", "    для собственых"},
                       {"V6", "      потребителей"},
                       {"V7", "  активный"},
                       {"W7", "реактивный"}});
    writeTexts(sheet, {{"X4", "   Отпуск внешним"},
                       {"X5", "     потребителям"},
                       {"X7", "  активный"},
                       {"Y7", "реактивный"}});
}

// The loss columns of the short form have no headings of their own, so all but the caption of
// column A is written here.
void writeShortHeadings(Sheet& sheet) {
    writeTexts(sheet, {{"C4", "      Потери электроэнергии, тыс.кВтч"}, {"G5", " суммарные"}});
    writeTexts(
        sheet,
        {{"B5", "        нагрузочные"}, {"B6", " в линиях"}, {"C6", "в трансфор-"}, {"C7", " маторах"}});
    writeTexts(sheet, {{"E5", "холостого хода"},
                       {"D6", "в трансфор-"},
                       {"D7", " маторах"},
                       {"E6", " на корону"},
                       {"F6", "в изоляции"},
                       {"F7", "      КЛ"}});
    writeTexts(sheet, {{"H4", "       Поступление в сеть"}, {"H6", "   активное,"}, {"I6", "  реактивное,"}});
    writeTexts(sheet, {{"J4", "        Отпуск в сеть для"},
                       {"J5", "  собственых потребителей"},
                       {"J6", "   активный,"},
                       {"K6", "  реактивный,"}});
    writeTexts(sheet, {{"L4", "        Отпуск внешним"},
                       {"L5", "           потребителям"},
                       {"L6", "   активный,"},
                       {"M6", "  реактивный,"}});
    // Each active figure has its reactive one in the next column: H gives I, J gives K and L gives
    // M.
    for (ColumnRef active : {"H", "J", "L"}) {
        sheet.cell(7, active).set("    тыс.кВтч");
        sheet.cell(7, active.number + 1).set("   тыс.кварч");
    }
}

} // namespace

void x_pf(Sheet& sheet, const Context& context, const PeriodLosses& losses) {
    EnergyColumns columns{captionColumn("           Район")};
    // After the caption in A, six kinds by three columns fill B to S, and the supply takes T to Y.
    for (const LossKind& kind : lossKinds())
        addBoundColumns(columns, kind);
    const SheetTable<Row> table = writeTable(sheet, context, losses, std::move(columns));
    writeFullHeadings(sheet);
    table.ruleHeadings(headingRow, {"B7:Y7"},
                       {"A4:A7", "B4:S4", "B5:G5", "B6:D6", "E6:G6", "H5:J6", "K5:M6", "N5:P6", "Q5:S6",
                        "T4:U6", "V4:W6", "X4:Y6"});
    ruleColumns(table.body(), {"A", "D", "G", "J", "M", "P", "S", "U", "W"});
    // These are the bounds; the means in C, F, I, L, O and R keep their size.
    for (ColumnRef bound : {"B", "D", "E", "G", "H", "J", "K", "M", "N", "P", "Q", "S"}) {
        sheet.cell(7, bound).fontSize(9);
        table.body().column(bound).fontSize(9);
    }
}

void x_sf(Sheet& sheet, const Context& context, const PeriodLosses& losses) {
    EnergyColumns columns{captionColumn("              Район")};
    // Here a kind has one column, its mean, rounded whatever the kind. Six of them fill B to G,
    // and the supply takes H to M.
    for (const LossKind& kind : lossKinds())
        columns.push_back(lossColumn(kind, Bound::Mean, true));
    const SheetTable<Row> table = writeTable(sheet, context, losses, std::move(columns));
    writeShortHeadings(sheet);
    table.ruleHeadings(headingRow, {"B6:F7", "H6:M7"},
                       {"A4:A7", "B4:G4", "B5:C5", "D5:F5", "G5:G7", "H4:I5", "J4:K5", "L4:M5"});
    ruleColumns(table.body(), {"A", "C", "F", "G", "I", "K"});
}

} // namespace tiz::tizoc
