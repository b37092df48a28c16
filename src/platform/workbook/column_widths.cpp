/*
 * Estimates column widths from the contents of a sheet in steps whose order matters. Cells that
 * must fit their own column widen it first; texts that may run on over empty neighbours are
 * collected and get only what those columns together still lack. Widths set in the sheet itself
 * come last and replace the estimate. Columns count from 1, the vector from 0.
 */
#include "platform/workbook/column_widths.h"

#include "platform/workbook/sheet.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tiz {

namespace {

constexpr double narrowest = 7;
constexpr double widest = 60;
constexpr double padding = 1.3;

/// The characters that a number takes. The general format drops decimals to fit.
double numberLength(double number, const std::string& format) {
    const double size = std::isfinite(number) ? std::abs(number) : 0;
    // The added 0.5 allows for rounding up: 999.7 counts four digits, as 1000 does. Below 1 there
    // is one digit, and a minus sign takes one more place.
    const double whole = (size < 1 ? 1 : std::floor(std::log10(size + 0.5)) + 1) + (number < 0 ? 1 : 0);
    if (format.empty())
        return whole + (number == std::floor(number) ? 0 : 3);
    const size_t point = format.find('.');
    // Counts the point and all that follows it: 1234.5 in "0.00" takes 4 + 3 = 7.
    return whole + (point == std::string::npos ? 0 : static_cast<double>(format.size() - point));
}

/// The width of a text in Arial, in digits.
double textLength(const QString& text) {
    return std::accumulate(text.begin(), text.end(), 0.0, [](double sum, QChar letter) {
        // Capitals are wider than a digit, punctuation and spaces narrower: "Abc 1" comes to 4.86.
        return sum + (letter.isUpper() ? 1.25 : letter.isLetterOrNumber() ? 1.02 : 0.55);
    });
}

double longestWord(const QString& text) {
    // Breaks at spaces and after a hyphen, which stays with the word before it: "re-entry form"
    // gives "re-", "entry" and "form".
    static const QRegularExpression breaks(R"(\s+|(?<=-))");
    double longest = 0;
    for (const QString& word : text.split(breaks))
        longest = std::max(longest, textLength(word));
    return longest;
}

double widthOf(const CellValue& value, const CellStyle& style) {
    const double length = value.isNumber() ? numberLength(value.number(), style.format)
                          : style.wrap     ? longestWord(value.text())
                                           : textLength(value.text());
    // Lengths are meant for 10 points. A bold text of length 10 in 12 points gives 10 * 1.2 * 1.08
    // + 1.3 = 14.26.
    return std::min(length * style.fontSize / 10 * (style.bold ? 1.08 : 1) + padding, widest);
}

/// A text that may run on into the empty cells up to the column `last`.
struct RunningText {
    int first = 0;
    int last = 0;
    double width = 0;
};

/// The last of the empty cells that follow a cell up to a vertical line, or 0 when the rest of the row is
/// free.
int endOfFreeRun(const Sheet& sheet, int row, int column) {
    // Goes one column past the last, so that a line at the end of the row counts too. For a text
    // in column 2 with column 5 filled next, the result is 4; with column 3 filled it is 2, the
    // text's own column.
    for (int next = column + 1; next <= sheet.lastColumn(row) + 1; ++next) {
        const bool ruledOff = sheet.style(row, next - 1).lineRight || sheet.style(row, next).lineLeft;
        if (ruledOff || !sheet.value(row, next).isEmpty())
            return next - 1;
    }
    return 0;
}

void makeRoom(std::vector<double>& widths, const RunningText& text) {
    const auto begin = widths.begin() + text.first - 1;
    const auto end = widths.begin() + text.last;
    // Spread evenly: a text of 30 over three columns of 7 lacks 9, so each grows by 3. Nothing
    // shrinks where there is room enough.
    const double lacking = std::max(0.0, text.width - std::accumulate(begin, end, 0.0));
    std::for_each(begin, end, [&](double& width) { width += lacking / (text.last - text.first + 1); });
}

} // namespace

std::vector<double> columnWidths(const Sheet& sheet) {
    std::vector<double> widths;
    std::vector<RunningText> running;
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        widths.resize(std::max<size_t>(widths.size(), sheet.lastColumn(row)), narrowest);
        for (int column = 1; column <= sheet.lastColumn(row); ++column) {
            const CellValue& value = sheet.value(row, column);
            const CellStyle& style = sheet.style(row, column);
            // Numbers, wrapped texts and centred ones must fit into their own column.
            const bool runsOn = !value.isNumber() && !style.wrap && style.alignment != CellAlignment::Centre;
            // With 0, for an empty cell or a text with the rest of the row free, neither branch
            // below applies and the cell asks for no width.
            const int last = value.isEmpty() ? 0 : runsOn ? endOfFreeRun(sheet, row, column) : column;
            if (last == column)
                widths[column - 1] = std::max(widths[column - 1], widthOf(value, style));
            else if (last > column)
                running.push_back({column, last, widthOf(value, style)});
        }
    }
    for (const RunningText& text : running)
        makeRoom(widths, text);
    for (const auto& [column, width] : sheet.setup().widths) {
        // A set width may lie beyond the last filled column; those in between get the narrowest
        // width. The limits do not apply to set widths.
        widths.resize(std::max<size_t>(widths.size(), column), narrowest);
        widths[column - 1] = width;
    }
    return widths;
}

} // namespace tiz
