/*
 * Lays out the report on regulating the voltage of a supply centre: a table of feeders,
 * substations and 0.4 kV lines, then the centre's voltages and the change in losses. x_ru takes a
 * finished VoltageRegulation and writes its rows in the order they have, through the column
 * descriptions of columns(), which leave a cell empty where a kind of row has no such value. For a
 * centre without calculated rows, unregulated builds a VoltageRegulation from the stored tables,
 * which x_ru can show in the same way.
 */
#include "tiz10/results/sheets/regulation_sheet.h"

#include "platform/workbook/sheet_table.h"
#include "tiz10/calc/totals/reported_feeder.h"
#include "tiz10/calc/transformer_taps.h"
#include "tiz10/core/context.h"
#include "tiz10/results/sheets/sheet_parts.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

using Row = RegulationRow;
using Kind = Row::Kind;
using Column = SheetColumn<Row>;

constexpr double permittedDeviation = 5; // %

QString labelOf(const Row& row) {
    constexpr int lineIndent = 17;
    const QString prefix = row.kind == Kind::Feeder       ? " Всего по фидеру "
                           : row.kind == Kind::Substation ? " ТП: "
                                                          : QString(lineIndent, ' ');
    return prefix + row.name.trimmed();
}

// Both branches are wrapped in CellValue so that the lambda has one return type whatever `value`
// yields. std::invoke lets `value` be a member pointer or a lambda.
auto ofSubstation(auto value) {
    return [value](const Row& row) {
        return row.kind == Kind::Substation ? CellValue(std::invoke(value, row)) : CellValue();
    };
}

auto exceptFeeders(auto value) {
    return [value](const Row& row) {
        return row.kind == Kind::Feeder ? CellValue() : CellValue(std::invoke(value, row));
    };
}

enum class Point { Start, End };

/// The deviation at one point of a line, at one load and with one setting of the voltage.
Column deviationColumn(std::vector<HeadingCell> heading, VoltageQuality Row::*setting,
                       double AtLoadExtremes::*load, Point point) {
    // The deviation at the end is that at the start less the drop along the line: 3 at the start
    // and a drop of 9 give -6, which `mark` colours blue.
    const auto deviation = [=](const Row& row) {
        return (row.*setting).deviation.*load - (point == Point::End ? row.drop.*load : 0);
    };
    // The test uses the unrounded value, so 5.004 is coloured although two decimals show it as 5,
    // while exactly 5 or -5 is not coloured.
    const auto mark = [=](const Row& row, SheetRange cell) {
        if (deviation(row) > permittedDeviation)
            cell.colour(palette::magenta);
        else if (deviation(row) < -permittedDeviation)
            cell.colour(palette::blue);
    };
    return {std::move(heading), exceptFeeders(rounded(deviation, 2)), {}, mark};
}

// The order here fixes the column letters A to Q, which x_ru names literally in its heading boxes
// and when it centres column B, so a column added or moved shifts them. The headings take rows 3
// to 6, above the first table row 7.
std::vector<Column> columns() {
    constexpr auto maximum = &AtLoadExtremes::atMaximum;
    constexpr auto minimum = &AtLoadExtremes::atMinimum;
    return {
        {down(4, {"               ТП", "             Линия"}), labelOf},
        {down(4, {" Номер", "    ТП"}), exceptFeeders(&Row::nyzlk)},
        {down(4, {"    Элемент"}), ofSubstation(&Row::kodel)},
        {down(3, {" Балан-", "  совая", " принад-", "лежность"}),
         ofSubstation([](const Row& row) { return row.kbal ? " Абонент" : " ЭСО"; })},
        {down(3, {"     Ответвление", " трансформатора, %", "", " заданное"}),
         ofSubstation([](const Row& row) { return tapPercent(row.tap, row.threePositions); })},
        {down(6, {"расчетное"}),
         ofSubstation([](const Row& row) { return tapPercent(row.recommendedTap, row.threePositions); })},

        deviationColumn(down(4, {"    при фактическом U в ЦП", " в максимум", "   Vн"}), &Row::actual,
                        maximum, Point::Start),
        deviationColumn(down(3, {" Отклонение напряжения в линиях 0,4 кВ, %", "", "", "   Vк"}), &Row::actual,
                        maximum, Point::End),
        deviationColumn(down(5, {" в минимум", "   Vн"}), &Row::actual, minimum, Point::Start),
        deviationColumn(down(6, {"   Vк"}), &Row::actual, minimum, Point::End),
        deviationColumn(down(4, {"  при рекомендуемом U в ЦП", "в максимум", "   Vн"}), &Row::recommended,
                        maximum, Point::Start),
        deviationColumn(down(6, {"   Vк"}), &Row::recommended, maximum, Point::End),
        deviationColumn(down(5, {" в минимум", "   Vн"}), &Row::recommended, minimum, Point::Start),
        deviationColumn(down(6, {"   Vк"}), &Row::recommended, minimum, Point::End),

        {down(3, {"   Энергия,", " отпущенная", "в сеть 0,4кВ,", "  тыс. кВтч"}), &Row::energy},
        {down(3, {"  % электроэнергии за", "  пределами 5% U ном.", "   при напряжении в ЦП", "фактическом"}),
         [](const Row& row) { return row.actual.outOfBand; }},
        {down(6, {"рекоменд."}), [](const Row& row) { return row.recommended.outOfBand; }},
    };
}

void writeFooter(Sheet& sheet, int row, const VoltageRegulation& regulation) {
    // Each call fills the current row and moves `row` on by one, so the order of the calls is the
    // order of the lines.
    const auto addFigure = [&](const char* label, double figure) {
        const SheetRange cells = sheet.row(row++).set(label);
        cells.column("D").set(roundTo(figure, 2));
        return cells;
    };
    const auto addVoltages = [&](const char* label, double AtLoadExtremes::*load) {
        const SheetRange cells = addFigure(label, regulation.actual.*load).bold();
        cells.column("F").set("рекомендуемое -");
        cells.column("I").set(roundTo(regulation.recommended.*load, 2));
    };
    addVoltages("Напряжение ЦП в максимум нагрузки, кВ фактическое -", &AtLoadExtremes::atMaximum);
    addVoltages("Напряжение ЦП в минимум нагрузки, кВ фактическое - ", &AtLoadExtremes::atMinimum);
    addFigure("Расчетное изменение нагрузочных потерь, тыс.кВтч", regulation.ss_dw);
    addFigure("Расчетное изменение потерь ХХ, тыс.кВтч", regulation.sk_dw);
    addFigure("Общее изменение потерь, тыс.кВтч", regulation.ss_dw + regulation.sk_dw);
    // The five figures have moved `row` past themselves, so one row stays empty: from 20 they fill
    // 20 to 24, `row` is then 25 and the date goes to A26.
    writeDate(sheet.cell(row + 1, "A"));
}

} // namespace

void x_ru(Sheet& sheet, const ObjectPath& centre, const VoltageRegulation& regulation) {
    sheet.row(1).set("Регулирование напряжения в ЦП ").bold();
    sheet.cell("A2").set(centre.pnamefd());
    writeDate(sheet.cell("O2"));

    SheetTable<Row> table(sheet, 7, columns());
    table.ruleHeadings(3, {"A3:D6", "E6:Q6"},
                       {"E3:F5", "G3:N3", "G5:H5", "I5:J5", "K4:N4", "K5:L5", "M5:N5", "P3:Q5"});
    // Nothing is sorted here. A feeder's row is labelled as a total and closes with a heavy line,
    // so it belongs after its substations and lines in regulation.rows.
    for (const Row& row : regulation.rows) {
        const SheetRange cells = table.add(row);
        if (row.kind == Kind::Line)
            cells.fill({230, 250, 250}).italic();
        else if (row.kind == Kind::Feeder)
            cells.bold().heavyLineBelow();
    }
    ruleColumns(table.body());
    table.body().column("B").centre();
    writeFooter(sheet, table.nextRow(), regulation);
}

VoltageRegulation unregulated(const Context& context, const KeyChain& centre) {
    const Tables& tables = context.tables;
    // The result of find serves directly as an index, so `centre` must be the key of an existing
    // row.
    const Centre& row = tables.zentr[tables.zentr.find(centre)];
    VoltageRegulation regulation{.actual = {row.umax, row.umin}, .recommended = {row.ur_max, row.ur_min}};
    // Only feeder rows are made, so the columns for taps and deviations stay empty on the sheet.
    for (const Feeder& feeder : tables.fider.rows(tables.fider.under(centre)))
        regulation.rows.push_back({.kind = Kind::Feeder,
                                   .nfid = feeder.nfid,
                                   .name = feeder.name,
                                   .energy = reportedLowVoltageSupply(feeder, context.options)});
    // The sort is stable, so feeders with equal nfid keep the order in which the table gave them.
    std::ranges::stable_sort(regulation.rows, {}, &Row::nfid);
    return regulation;
}

} // namespace tiz::tiz10
