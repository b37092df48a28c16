/*
 * Cuts a report into pages once, in the constructor, and paints them later from the stored result.
 * The head is placed first, as its height sets bodyTop_, where the tables start on every page;
 * placeTable then records in pages_ which rows of which layout stand where. Painting only reads
 * these slices, so a height used in placing must be the one used in painting. The closing lines
 * are treated as one more table at the end of layouts_.
 */
#include "platform/report/forms/report_pages.h"

#include "platform/report/forms/table_painting.h"

#include <QPainter>

namespace tiz {

namespace {

constexpr QSizeF a4(2100, 2970);
constexpr double margin = 100;
constexpr double bindingMargin = 180; // the left edge of an upright page, the top of a turned one
constexpr double footHeight = 60;
constexpr double tableGap = 40;

QFont titleFont() {
    return reportFont(46, true);
}

QFont captionFont() {
    return reportFont(35, true);
}

double paragraphHeight(const QString& text, const QFont& font, double width) {
    return static_cast<double>(wrapText(text, font, width).size()) * lineHeight(font) + 2 * cellPaddingY;
}

} // namespace

ReportPages::ReportPages(Report report)
    : report_(std::move(report)), footer_(textLines(report_.footer)), pages_(1) {
    // The loop variable has to stay a reference: a layout keeps a pointer to its table, and a copy
    // would be gone after the loop.
    for (const ReportTable& table : report_.tables)
        layouts_.emplace_back(table, printedArea().width());
    if (!footer_.rows.empty())
        layouts_.emplace_back(footer_, printedArea().width());

    bodyTop_ = placeHead();
    double top = bodyTop_;
    // The table just before the closing lines keeps room for them. With two tables and closing
    // lines there are three layouts, so table 1 gets it; without closing lines footerRoom gives 0.
    for (size_t table = 0; table < layouts_.size(); ++table)
        top = placeTable(table, top, table + 2 == layouts_.size() ? footerRoom() : 0) + tableGap;
}

/// What the lines after the last table need below it, if they are few enough to share a page with its
/// last row rather than stand on one of their own.
double ReportPages::footerRoom() const {
    if (footer_.rows.empty())
        return 0;
    const TableLayout& footer = layouts_.back();
    double height = tableGap + captionHeight(footer.table()) + footer.headingHeight();
    for (const ReportRow& row : footer.table().rows)
        height += footer.rowHeight(row);
    // On an upright page the rows must end at 2970 - 100 - 60 = 2810. If the tables begin at 310,
    // the body is 2500 high and closing lines of 833 still stay with the last row, while 834 do
    // not.
    const double body = printedArea().bottom() - footHeight - bodyTop_;
    return height < body / 3 ? height : 0;
}

QSizeF ReportPages::pageSize() const {
    return report_.orientation == PageOrientation::Portrait ? a4 : a4.transposed();
}

QRectF ReportPages::printedArea() const {
    const bool upright = report_.orientation == PageOrientation::Portrait;
    return QRectF({}, pageSize())
        .adjusted(upright ? bindingMargin : margin, upright ? margin : bindingMargin, -margin, -margin);
}

/// Returns the height at which the tables begin.
double ReportPages::placeHead() {
    const QRectF area = printedArea();
    double top = area.top();
    // A blank line takes no room in the head. Each other one is stored with its rectangle, and the
    // next begins right below it.
    const auto add = [&](const QString& text, const QFont& font) {
        if (text.trimmed().isEmpty())
            return;
        const double height = paragraphHeight(text.trimmed(), font, area.width());
        head_.push_back({text.trimmed(), font, QRectF(area.left(), top, area.width(), height)});
        top += height;
    };
    add(report_.title, titleFont());
    add(report_.object, reportFont(37));
    add(report_.period, reportFont(34));
    return top + tableGap / 2;
}

/// Spreads a table over the last page and new ones, with `keptAfter` free below its last row. Returns the
/// height at which it ends.
double ReportPages::placeTable(size_t table, double top, double keptAfter) {
    const TableLayout& layout = layouts_[table];
    const std::vector<ReportRow>& rows = layout.table().rows;
    // The caption and the headings are repeated on each page the table reaches, so every slice
    // pays for them.
    const double opening = captionHeight(layout.table()) + layout.headingHeight();
    const double limit = printedArea().bottom() - footHeight;
    const auto turnPage = [&] {
        pages_.emplace_back();
        top = bodyTop_;
    };
    // A heading keeps the row below it company, and so does the row before the last: the last row, and the
    // room kept after it, never stand alone on a page.
    const auto roomNeededBy = [&](size_t row) {
        // With five rows of 40 and 100 kept after them, row 3 needs 40 + 40 + 100 = 180 and row 4
        // needs 140. The check of isLast comes first so that rows[row + 1] exists.
        const bool isLast = row + 1 == rows.size();
        const bool nextIsLast = row + 2 == rows.size();
        const bool keepsNext = !isLast && (rows[row].style == RowStyle::Heading || nextIsLast);
        return layout.rowHeight(rows[row]) + (keepsNext ? layout.rowHeight(rows[row + 1]) : 0) +
               (isLast || (keepsNext && nextIsLast) ? keptAfter : 0);
    };

    // Only a table that starts below bodyTop_ may turn the page here; at the top, a turn would
    // leave an empty page and gain no room.
    if (top > bodyTop_ && top + opening + (rows.empty() ? 0 : roomNeededBy(0)) > limit)
        turnPage();
    // The page is turned between slices, which also puts top back to bodyTop_. A table without
    // rows still gets one slice, for its caption and headings.
    for (size_t row = 0;; turnPage()) {
        Slice slice{table, row, row, top};
        top += opening;
        // The first row of a slice is taken even if it is too tall; otherwise a row higher than
        // the page would add pages without end.
        while (row < rows.size() && (row == slice.firstRow || top + roomNeededBy(row) <= limit))
            top += layout.rowHeight(rows[row++]);
        slice.endRow = row;
        pages_.back().push_back(slice);
        if (row == rows.size())
            return top;
    }
}

double ReportPages::captionHeight(const ReportTable& table) const {
    return table.caption.isEmpty() ? 0 : paragraphHeight(table.caption, captionFont(), printedArea().width());
}

size_t ReportPages::rowsOn(int page, size_t table) const {
    size_t rows = 0;
    for (const Slice& slice : pages_.at(page))
        rows += slice.table == table ? slice.endRow - slice.firstRow : 0;
    return rows;
}

void ReportPages::paint(QPainter& painter, int page) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const HeadLine& line : head_)
        paintText(painter, line.place, line.text, line.font, Qt::AlignHCenter);
    for (const Slice& slice : pages_.at(page))
        paintSlice(painter, slice);
    paintFoot(painter, page);
    painter.restore();
}

void ReportPages::paintSlice(QPainter& painter, const Slice& slice) const {
    const TableLayout& layout = layouts_[slice.table];
    // With no caption this rectangle has no height and the table starts at slice.top, just as
    // placeTable reckoned.
    const QRectF caption(printedArea().left(), slice.top, printedArea().width(),
                         captionHeight(layout.table()));
    paintText(painter, caption, layout.table().caption, captionFont(), Qt::AlignLeft);
    paintTable(painter, layout, caption.bottomLeft(), slice.firstRow, slice.endRow);
}

void ReportPages::paintFoot(QPainter& painter, int page) const {
    QRectF foot = printedArea();
    // Leaves half a tableGap between the lowest place for rows and the rule: on an upright page
    // rows end at 2810 and the rule is at 2830.
    foot.setTop(foot.bottom() - footHeight + tableGap / 2);
    painter.setPen(QPen(Qt::gray, 1.5));
    painter.drawLine(foot.topLeft(), foot.topRight());
    const QFont font = reportFont(26);
    paintText(painter, foot, madeAt_.toString("dd.MM.yyyy HH:mm"), font, Qt::AlignLeft);
    paintText(painter, foot, QString("Страница %1 из %2").arg(page + 1).arg(count()), font, Qt::AlignRight);
}

QImage ReportPages::image(int page) const {
    constexpr double scale = 0.5;
    // Half a pixel for a tenth of a millimetre makes an upright page 1050 by 1485 pixels. A new
    // QImage has undefined contents, hence the fill before painting.
    QImage picture((pageSize() * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    paint(painter, page);
    return picture;
}

} // namespace tiz
