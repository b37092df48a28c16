/*
 * Paints a fitted table, or the run of its rows that stands on one page. paintTable first stacks a
 * band for each row under the headings and then works in layers: tints, rules, headings, outline,
 * and the cells' texts last, so that a row's tint does not cover its rules or letters. Edges and
 * heights come from the TableLayout and are relative to the table's corner, so the helpers rely on
 * the translation that paintTable sets. Headings and cells share paintText for wrapping and
 * centring.
 */
#include "platform/report/forms/table_painting.h"

#include <QPainter>

namespace tiz {

namespace {

constexpr QColor headingTint(226, 232, 240);

QPen thinRule() {
    return {QColor(150, 150, 150), 1.2};
}

QPen strongRule() {
    return {QColor(40, 40, 40), 2.5};
}

QColor tintOf(RowStyle style) {
    switch (style) {
    case RowStyle::Heading:
        return {238, 242, 247};
    case RowStyle::Subtotal:
        return {244, 244, 244};
    case RowStyle::Total:
        return {228, 228, 228};
    default:
        return Qt::transparent;
    }
}

QRectF padded(const QRectF& cell) {
    return cell.adjusted(cellPaddingX, 0, -cellPaddingX, 0);
}

void paintHeadings(QPainter& painter, const TableLayout& layout) {
    for (const HeadingBox& box : layout.headings()) {
        // Set anew for each box, because paintText leaves a black pen behind.
        painter.setPen(QPen(strongRule().color(), thinRule().widthF()));
        painter.setBrush(headingTint);
        painter.drawRect(box.place);
        paintText(painter, padded(box.place), box.text, layout.font(RowStyle::Plain), Qt::AlignHCenter);
    }
}

void paintRules(QPainter& painter, const TableLayout& layout, const ReportRow& row, const QRectF& band) {
    const bool isTotal = row.style == RowStyle::Total;
    painter.setPen(isTotal ? strongRule() : thinRule());
    // Other rows have no line of their own above: the bottom rule of the row before serves them.
    if (isTotal)
        painter.drawLine(band.topLeft(), band.topRight());
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    if (row.cells.size() == 1)
        return;
    // A total has left the strong pen set, but its column edges are thin like those of other rows.
    painter.setPen(thinRule());
    for (const double edge : layout.edges())
        painter.drawLine(QLineF(edge, band.top(), edge, band.bottom()));
}

void paintCells(QPainter& painter, const TableLayout& layout, size_t index, const QRectF& band) {
    const ReportRow& row = layout.table().rows[index];
    const QFont font = layout.font(row.style);
    for (size_t i = 0; i < layout.cellCount(row); ++i) {
        const QRectF cell(layout.edges()[i], band.top(), layout.cellWidth(row, i), band.height());
        paintText(painter, padded(cell), layout.table().text(index, i), font,
                  row.cells[i].number ? Qt::AlignRight : Qt::AlignLeft);
    }
}

} // namespace

void paintText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
               Qt::Alignment alignment) {
    if (text.isEmpty())
        return;
    const QStringList lines = wrapText(text, font, place.width());
    const double step = lineHeight(font);
    // Centres the block of lines: around y = 100, three lines of 40 begin at 100 - 60 = 40. A
    // block taller than the place sticks out equally above and below.
    QRectF line(place.left(), place.center().y() - step * static_cast<double>(lines.size()) / 2,
                place.width(), step);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const QString& part : lines) {
        painter.drawText(line, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextDontClip, part);
        line.translate(0, step);
    }
}

void paintTable(QPainter& painter, const TableLayout& layout, QPointF corner, size_t firstRow,
                size_t endRow) {
    const ReportTable& table = layout.table();
    // Counted from 0 at `firstRow`, hence `row - firstRow` below. With headings 50 high and rows
    // of 30 and 40, the bands span 50 to 80 and 80 to 120, and `whole` ends at 120.
    std::vector<QRectF> bands;
    QRectF whole(0, 0, layout.edges().back(), layout.headingHeight());
    for (size_t row = firstRow; row < endRow; ++row) {
        bands.emplace_back(0, whole.bottom(), whole.width(), layout.rowHeight(table.rows[row]));
        whole.setBottom(bands.back().bottom());
    }

    painter.save();
    painter.translate(corner);
    if (!table.columns.empty()) {
        for (size_t row = firstRow; row < endRow; ++row)
            painter.fillRect(bands[row - firstRow], tintOf(table.rows[row].style));
        for (size_t row = firstRow; row < endRow; ++row)
            paintRules(painter, layout, table.rows[row], bands[row - firstRow]);
        paintHeadings(painter, layout);
        painter.setPen(strongRule());
        // paintHeadings leaves its tint as the brush, which would fill the outline and hide the
        // rows.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(whole);
    }
    for (size_t row = firstRow; row < endRow; ++row)
        paintCells(painter, layout, row, bands[row - firstRow]);
    painter.restore();
}

} // namespace tiz
