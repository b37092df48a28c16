#pragma once

#include "platform/report/report.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <vector>

// Where things stand on the pages of a report. Lengths are tenths of a millimetre, whatever the device,
// so the preview and the paper agree.

namespace tiz {

inline constexpr double cellPaddingX = 8;
inline constexpr double cellPaddingY = 6;

/// The type of a report at a given height.
QFont reportFont(int height, bool bold = false);

/// From one line of a text to the next.
double lineHeight(const QFont& font);

/// Breaks a text into lines no wider than `width`: between words, after a hyphen, and inside a word that
/// is too long by itself.
QStringList wrapText(const QString& text, const QFont& font, double width);

/// A cell of a table's heading. The place is relative to the table's top left corner.
struct HeadingBox {
    QRectF place;
    QString text;
};

/// The measures of a table that has been fitted to the width of the page.
class TableLayout {
public:
    TableLayout(const ReportTable& table, double width);

    const ReportTable& table() const { return *table_; }
    QFont font(RowStyle style) const;

    /// The left edge of each column, then the right edge of the last.
    const std::vector<double>& edges() const { return edges_; }
    const std::vector<HeadingBox>& headings() const { return headings_; }
    double headingHeight() const { return headingHeight_; }
    double rowHeight(const ReportRow& row) const;
    size_t cellCount(const ReportRow& row) const;
    double cellWidth(const ReportRow& row, size_t column) const;

private:
    void fitColumns(double width);
    void placeHeadings();
    double textHeight(const QString& text, const QFont& font, double cellWidth) const;

    const ReportTable* table_;
    int fontHeight_;
    std::vector<double> edges_;
    std::vector<HeadingBox> headings_;
    double headingHeight_ = 0;
};

} // namespace tiz
