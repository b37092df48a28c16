/*
 * Turns report data into printed text. ReportTable::text picks the column that a cell stands
 * under, ReportColumn::format makes the string, and linesOf gathers the strings row by row for
 * Report::plainText.
 */
#include "platform/report/report.h"

#include "platform/base/text.h"

#include <cmath>

namespace tiz {

namespace {

constexpr QStringView cellSeparator = u" | ";

QStringList linesOf(const ReportTable& table) {
    QStringList headings;
    for (const ReportColumn& column : table.columns) {
        // A column without a heading is passed over. If none has one, as in labelledValues, the
        // heading line is empty and plainText drops it.
        if (!column.heading.isEmpty())
            headings << (column.group.isEmpty() ? column.heading : column.group + ": " + column.heading);
    }
    QStringList lines{table.caption, headings.join(cellSeparator)};
    for (size_t row = 0; row < table.rows.size(); ++row) {
        QStringList cells;
        for (size_t column = 0; column < table.rows[row].cells.size(); ++column)
            cells << table.text(row, column);
        lines << cells.join(cellSeparator);
    }
    return lines;
}

} // namespace

QString ReportColumn::format(const ReportCell& cell) const {
    if (!cell.number)
        return cell.text;
    // The cell's own decimals win over the column's. Infinity and NaN have no digits to show.
    return std::isfinite(*cell.number) ? formatNumber(*cell.number, cell.decimals.value_or(decimals)) : "***";
}

void ReportTable::add(std::vector<ReportCell> cells, RowStyle style) {
    rows.push_back({std::move(cells), style});
}

void ReportTable::addLine(const QString& text, RowStyle style) {
    add({text}, style);
}

// A row may be shorter than the table, so a missing cell gives an empty text, but a row out of
// range throws.
QString ReportTable::text(size_t row, size_t column) const {
    const std::vector<ReportCell>& cells = rows.at(row).cells;
    if (column >= cells.size())
        return {};
    // Free lines have no columns; a default column then formats the cell.
    return (column < columns.size() ? columns[column] : ReportColumn{}).format(cells[column]);
}

ReportTable labelledValues(const QString& caption) {
    return {.caption = caption, .columns = std::vector<ReportColumn>(2)};
}

ReportTable textLines(const QStringList& lines, const QString& caption) {
    ReportTable table{.caption = caption};
    for (const QString& line : lines)
        table.addLine(line, RowStyle::Plain);
    return table;
}

QString Report::plainText() const {
    QStringList lines{title, object, period};
    for (const ReportTable& table : tables)
        lines << linesOf(table);
    lines << footer;
    // Drops empty lines from every source: an absent title, caption or period, but also a blank
    // free line.
    lines.removeAll(QString());
    return lines.join('\n');
}

} // namespace tiz
