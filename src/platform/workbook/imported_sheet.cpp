/*
 * Gives the cells of a read sheet as numbers, texts and fields, and finds them by row and column.
 * Numeric fields, `keyedRows` and `nextNumberedRow` go through `numberRead`, so a text that spells
 * a number serves as one. Gaps in the file are answered with blank cells and rows, so callers can
 * ask for places that it does not hold. A blank reads as 0, and code that must tell the two apart
 * tests `isBlank` first.
 */
#include "platform/workbook/imported_sheet.h"

#include "platform/base/dates.h"
#include "platform/base/fault.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tiz {

namespace {

constexpr double lastSerialDay = 2'958'465; // 31 December 9999
constexpr double secondsPerDay = 24 * 60 * 60;

/// A spreadsheet counts time in days from the end of 1899.
QDateTime momentOf(double serial) {
    // Day 0 is 30 December 1899, so 1.5 is noon on the 31st. UTC has no summer time to shift the
    // hours, and rounding to whole seconds keeps a fraction just short of 09:30 from showing as
    // 09:29.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addSecs(std::llround(serial * secondsPerDay));
}

} // namespace

std::optional<double> ImportedCell::numberRead() const {
    return isNumber() ? number() : parseNumber(value.text().trimmed());
}

QString ImportedCell::text() const {
    if (!isNumber())
        return value.text();
    // A number that is no day of the calendar is given by its digits, whatever its format.
    if (kind == NumberKind::Plain || number() < 0 || number() > lastSerialDay)
        return QString::number(number(), 'g', 15);
    const QDateTime moment = momentOf(number());
    const QString date = kind == NumberKind::Time ? "" : dateText(moment.date());
    const QString time = kind == NumberKind::Date ? "" : moment.toString("HH:mm");
    // Trimming removes the space that is left over when the date or the time is absent.
    return (date + ' ' + time).trimmed();
}

void ImportedCell::readInto(double& field) const {
    field = numberRead().value_or(field);
}

void ImportedCell::readInto(int& field) const {
    const double found = numberRead().value_or(field);
    // The range is tested before the conversion to `int`. A text that is no number brings back the
    // field's own value and so passes.
    if (std::abs(found) > std::numeric_limits<int>::max())
        throw Fault(Fault::Kind::Overflow, "Слишком большое число в ячейке: " + text());
    field = roundToInt(found);
}

void ImportedCell::readInto(bool& field) const {
    // Only a real number is compared with 0; the text "0" is not blank and sets the flag.
    field = isNumber() ? number() != 0 : !isBlank();
}

void ImportedCell::readInto(QString& field) const {
    field = trimRight(text());
}

ImportedCell ImportedRow::operator[](ColumnRef column) const {
    // The search ends at the first cell whose column is not less than the one asked for: either
    // the cell itself or the one behind a gap.
    const auto found = std::ranges::lower_bound(cells_, column.number, {}, &PlacedCell::first);
    return found != cells_.end() && found->first == column.number ? found->second : ImportedCell{};
}

void ImportedRow::set(ColumnRef column, ImportedCell cell) {
    // A new cell goes in at the place found, which keeps the ascending order that the binary
    // searches need.
    const auto place = std::ranges::lower_bound(cells_, column.number, {}, &PlacedCell::first);
    if (place != cells_.end() && place->first == column.number)
        place->second = std::move(cell);
    else
        cells_.emplace(place, column.number, std::move(cell));
}

bool ImportedRow::holdsNumberBeside(ColumnRef column) const {
    return std::ranges::any_of(cells_, [&](const PlacedCell& cell) {
        return cell.first != column.number && cell.second.isNumber();
    });
}

const ImportedRow& ImportedSheet::row(int number) const {
    const auto found = rows_.find(number);
    // The shared blank row lets a reference be returned without adding a row to the map, which
    // would change `lastRow`.
    return found == rows_.end() ? blankRow_ : found->second;
}

std::vector<ImportedRow> ImportedSheet::keyedRows(ColumnRef keyColumn, bool zeroEnds) const {
    const auto holdsKey = [&](const ImportedCell& cell) {
        // Without the blank test, a blank would count as key 0 where `zeroEnds` is false, and the
        // loop below would never end, since the rows past the last one are blank.
        const std::optional<double> key = cell.isBlank() ? std::nullopt : cell.numberRead();
        return key && (*key != 0 || !zeroEnds);
    };
    std::vector<ImportedRow> rows;
    for (int number = 2; holdsKey(row(number)[keyColumn]); ++number)
        rows.push_back(row(number));
    return rows;
}

int ImportedSheet::nextNumberedRow(int after, ColumnRef column) const {
    // Starts strictly after the row given and visits only rows that the file holds. A 0 counts as
    // a number here.
    for (auto found = rows_.upper_bound(after); found != rows_.end(); ++found) {
        const ImportedCell cell = found->second[column];
        if (!cell.isBlank() && cell.readsAsNumber())
            return found->first;
    }
    return 0;
}

} // namespace tiz
