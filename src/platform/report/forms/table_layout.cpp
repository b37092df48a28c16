/*
 * Works out how wide the columns of a table are, how large its type is and how high its rows and
 * headings become. Needs are first measured at usualFontHeight and expressed in font heights, so
 * that fitColumns can weigh them against the width for whatever type it picks. The heading cells
 * follow, since they depend on the type and the column edges. Row heights are reckoned on request
 * with the same wrapText that breaks the lines.
 */
#include "platform/report/forms/table_layout.h"

#include "platform/base/text.h"

#include <QFontMetricsF>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace tiz {

namespace {

constexpr int usualFontHeight = 32;  // 9 pt
constexpr int fixedPitchHeight = 28; // a hundred characters to a line of an upright page
constexpr int leastFontHeight = 12;  // reached only by tables far wider than any page
constexpr double lineSpacing = 1.18; // of the font height
constexpr double unwrappedText = 11; // font heights: a text column does not get narrower to spare the type
constexpr double longestText = 40;   // font heights: a longer text claims no more room than this
constexpr int shortestFirstPart = 3; // letters before a hyphen that may end a line: "тр-ров" stays whole

/// The words of a text with the blanks or the hyphen that follow each.
QStringList breakablePieces(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        // The length counts the hyphen: "abcd-ef gh" gives "abcd-", "ef " and "gh", while a hyphen
        // in third place gives 3 > 3 and no break.
        const bool afterHyphen = text[i - 1] == '-' && text[i].isLetter() && i - start > shortestFirstPart;
        if ((text[i - 1] == ' ' && text[i] != ' ') || afterHyphen) {
            pieces << text.mid(start, i - start);
            start = i;
        }
    }
    return pieces << text.mid(start);
}

double widestWord(const QString& text, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QString& piece : breakablePieces(QString(text).replace('\n', ' ')))
        widest = std::max(widest, metrics.horizontalAdvance(piece.trimmed()));
    return widest;
}

void wrapParagraph(const QString& text, const QFontMetricsF& metrics, double width, QStringList& lines) {
    const auto fits = [&](const QString& line) {
        // One blank at the end may hang over the edge, and half a unit of slack keeps rounding
        // from wrapping a text that just fits.
        return metrics.horizontalAdvance(line.endsWith(' ') ? line.chopped(1) : line) <= width + 0.5;
    };
    if (fits(text)) {
        lines << text;
        return;
    }
    QString line;
    for (const QString& piece : breakablePieces(text)) {
        if (!line.isEmpty() && !fits(line + piece))
            lines << trimRight(std::exchange(line, {}));
        // A piece wider than the line is broken between letters. With room for five equal letters,
        // "ab abcdefg" becomes "ab", "abcde" and "fg". A line takes at least one letter, however
        // narrow the cell.
        for (const QChar letter : piece) {
            if (!line.isEmpty() && letter != ' ' && !fits(line + letter))
                lines << std::exchange(line, {});
            line += letter;
        }
    }
    lines << line;
}

/// The room that the text of a column needs, in font heights.
struct ColumnNeed {
    double least = 0;  ///< with headings and long texts wrapped
    double wanted = 0; ///< with no cell wrapped
};

ColumnNeed needOf(const ReportTable& table, size_t index) {
    const ReportColumn& column = table.columns[index];
    // Measured in bold, the wider face, so that rows in bold fit as well.
    const QFontMetricsF bold(reportFont(usualFontHeight, true));
    QString longestNumber; // all digits are equally wide
    QSet<QString> texts;
    for (const ReportRow& row : table.rows) {
        // A lone cell spans the whole table and says nothing about the width of one column.
        if (index >= row.cells.size() || row.cells.size() == 1)
            continue;
        const QString text = column.format(row.cells[index]);
        if (!row.cells[index].number)
            texts.insert(text);
        else if (text.size() > longestNumber.size())
            longestNumber = text;
    }
    double widestText = 0;
    double widestTextWord = 0;
    for (const QString& text : texts) {
        widestText = std::max(widestText, bold.horizontalAdvance(text) / usualFontHeight);
        if (!longestNumber.isEmpty())
            widestTextWord = std::max(widestTextWord, widestWord(text, bold) / usualFontHeight);
    }
    const double heading = widestWord(column.heading, QFontMetricsF(reportFont(usualFontHeight)));
    const double number = bold.horizontalAdvance(longestNumber + ' ');
    // A remark among numbers may wrap at every word.
    const double text = std::min(longestNumber.isEmpty() ? widestText : widestTextWord, unwrappedText);
    const double least = std::max(std::max(heading, number) / usualFontHeight, text);
    // A column of texts up to 25 font heights wide under a short heading gives least 11 and wanted
    // 25; with a text of 60, wanted stops at 40. Wanted never falls below least, which fitColumns
    // relies on.
    return {least, std::max(least, std::min(widestText, longestText))};
}

/// The end of the run of columns that share the upper heading of the column `first`.
size_t groupEnd(const std::vector<ReportColumn>& columns, size_t first) {
    size_t end = first + 1;
    while (end < columns.size() && !columns[end].group.isEmpty() &&
           columns[end].group == columns[first].group)
        ++end;
    return end;
}

std::vector<ColumnNeed> needsOf(const ReportTable& table) {
    const QFontMetricsF metrics(reportFont(usualFontHeight));
    std::vector<ColumnNeed> needs;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        ColumnNeed need = needOf(table, i);
        const size_t first = std::ranges::find(table.columns, table.columns[i].group, &ReportColumn::group) -
                             table.columns.begin();
        // The columns of a run share the widest word of their upper heading: 12 font heights over
        // three columns ask at least 4 of each. The run has at least one column, so the divisor is
        // not zero.
        const double groupShare = widestWord(table.columns[i].group, metrics) / usualFontHeight /
                                  static_cast<double>(groupEnd(table.columns, first) - first);
        needs.push_back({std::max(need.least, groupShare), std::max(need.wanted, groupShare)});
    }
    return needs;
}

double sumOf(const std::vector<ColumnNeed>& needs, double ColumnNeed::*part) {
    return std::accumulate(needs.begin(), needs.end(), 0.0,
                           [part](double sum, const ColumnNeed& need) { return sum + need.*part; });
}

} // namespace

QFont reportFont(int height, bool bold) {
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting); // widths then scale with the zoom
    return font;
}

QStringList wrapText(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split('\n'))
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

double lineHeight(const QFont& font) {
    return font.pixelSize() * lineSpacing;
}

// Keeps a pointer to the table, which must outlive the layout. A table without columns becomes a
// single column of the full width and keeps the type chosen here; otherwise fitColumns sets it
// anew. The edges number one more than the columns, starting with 0.
TableLayout::TableLayout(const ReportTable& table, double width)
    : table_(&table), fontHeight_(table.fixedPitch ? fixedPitchHeight : usualFontHeight), edges_{0} {
    if (table.columns.empty()) {
        edges_.push_back(width);
        return;
    }
    fitColumns(width);
    placeHeadings();
}

QFont TableLayout::font(RowStyle style) const {
    QFont font = reportFont(fontHeight_, style != RowStyle::Plain && style != RowStyle::Minor);
    font.setItalic(style == RowStyle::Minor);
    if (table_->fixedPitch) {
        font.setFamilies({"Courier New", "Liberation Mono"});
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

double TableLayout::rowHeight(const ReportRow& row) const {
    const QFont rowFont = font(row.style);
    // Starts from one empty line, so a row without texts still has a height; the width of 0 plays
    // no part for an empty text.
    double height = textHeight({}, rowFont, 0);
    for (size_t i = 0; i < cellCount(row); ++i) {
        if (!row.cells[i].text.isEmpty())
            height = std::max(height, textHeight(row.cells[i].text, rowFont, cellWidth(row, i)));
    }
    return height;
}

size_t TableLayout::cellCount(const ReportRow& row) const {
    // Cells beyond the last column are left out, which keeps the edge lookups in cellWidth within
    // bounds.
    return std::min(row.cells.size(), edges_.size() - 1);
}

double TableLayout::cellWidth(const ReportRow& row, size_t column) const {
    return row.cells.size() == 1 ? edges_.back() : edges_[column + 1] - edges_[column];
}

/// Takes the largest type in which all columns fit, gives the room that is left first to the texts that
/// would wrap, and shares out the rest.
void TableLayout::fitColumns(double width) {
    const std::vector<ColumnNeed> needs = needsOf(*table_);
    const auto count = static_cast<double>(needs.size());
    const double room = width - count * 2 * cellPaddingX;
    const double least = std::max(sumOf(needs, &ColumnNeed::least), 1.0);
    // The lower bound of 1 on the needs avoids a division by zero when all columns are empty.
    // Rounding down keeps the type within the room.
    fontHeight_ = std::clamp(static_cast<int>(room / least), leastFontHeight, usualFontHeight);

    // If even the least type is too large, the columns shrink further than the type: with room 150
    // and needs of 15 the unit is 10 while the type stays 12, so the table keeps its width and
    // texts wrap more.
    const double unit = std::min<double>(fontHeight_, room / least);
    const double spare = room / unit - sumOf(needs, &ColumnNeed::least);
    const double lacking = sumOf(needs, &ColumnNeed::wanted) - sumOf(needs, &ColumnNeed::least);
    // Take needs of 4 and 11, the second wanting 25. Room 800 at type 32 leaves 25 - 15 = 10 spare
    // of 14 lacking, so the columns get 4 and 21. Room 1120 leaves 20: all 14 are granted and each
    // column gets a bonus of 3, making 7 and 28.
    const double granted = lacking > 0 ? std::min(1.0, spare / lacking) : 0;
    const double bonus = (spare - granted * lacking) / count;
    for (const ColumnNeed& need : needs) {
        const double text = need.least + granted * (need.wanted - need.least) + bonus;
        edges_.push_back(edges_.back() + text * unit + 2 * cellPaddingX);
    }
}

void TableLayout::placeHeadings() {
    const std::vector<ReportColumn>& columns = table_->columns;
    const auto heightOf = [&](const QString& text, size_t first, size_t end) {
        return text.isEmpty() ? 0 : textHeight(text, font(RowStyle::Plain), edges_[end] - edges_[first]);
    };
    double upper = 0;
    for (size_t i = 0; i < columns.size(); i = groupEnd(columns, i))
        upper = std::max(upper, heightOf(columns[i].group, i, groupEnd(columns, i)));
    // A column without an upper heading uses the full height. With an upper heading of 50 above
    // one of 90, next to a lone one of 120, the total is 140: the lone cell runs from 0 to 140,
    // the lower one from 50 to 140.
    const auto topOf = [&](size_t i) { return columns[i].group.isEmpty() ? 0 : upper; };
    for (size_t i = 0; i < columns.size(); ++i)
        headingHeight_ = std::max(headingHeight_, topOf(i) + heightOf(columns[i].heading, i, i + 1));
    // With no heading text at all, no cells are made, not even empty ones.
    if (headingHeight_ == 0)
        return;

    const auto add = [&](const QString& text, size_t first, size_t end, double top, double bottom) {
        headings_.push_back({QRectF(QPointF(edges_[first], top), QPointF(edges_[end], bottom)), text});
    };
    for (size_t i = 0; i < columns.size(); i = groupEnd(columns, i)) {
        if (!columns[i].group.isEmpty())
            add(columns[i].group, i, groupEnd(columns, i), 0, upper);
    }
    for (size_t i = 0; i < columns.size(); ++i)
        add(columns[i].heading, i, i + 1, topOf(i), headingHeight_);
}

double TableLayout::textHeight(const QString& text, const QFont& font, double cellWidth) const {
    const qsizetype lines = text.isEmpty() ? 1 : wrapText(text, font, cellWidth - 2 * cellPaddingX).size();
    // Lines of a table without columns get half the padding and so stand closer together.
    const double padding = table_->columns.empty() ? cellPaddingY : 2 * cellPaddingY;
    return static_cast<double>(lines) * lineHeight(font) + padding;
}

} // namespace tiz
