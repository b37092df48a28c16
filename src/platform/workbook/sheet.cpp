/*
 * Keeps a sheet as rows of cells that grow on demand, and changes them through handles that hold
 * just a sheet and an area. Calls that change cells end in Sheet::write or Sheet::restyle, and
 * both go through grownRow, which creates what is not there yet. A cell stores its style as an
 * index into a list shared by the whole sheet, where a style once added is never changed or
 * removed. Reading creates nothing: an absent cell answers with an empty value and the style of
 * its row.
 */
#include "platform/workbook/sheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tiz {

namespace {

/// The right edge of a range of whole rows.
constexpr int endless = std::numeric_limits<int>::max();

// atoi stops at the first character that is no digit, so "A1:M2" gives 1, the row of its first
// corner.
int rowOf(const char* address) {
    return std::atoi(address + std::strcspn(address, "0123456789"));
}

} // namespace

// The columns are those of the sheet, not counted from the left edge of the range: D to E of C3:F9
// is D3:E9.
SheetRange SheetRange::columns(ColumnRef first, ColumnRef last) const {
    return {*sheet_, {area_.top, first.number, area_.bottom, last.number}};
}

SheetRange SheetRange::set(const CellValue& value) const {
    sheet_->write(area_, value);
    return *this;
}

SheetRange SheetRange::bold(bool on) const {
    return restyle([on](CellStyle& style) { style.bold = on; });
}

SheetRange SheetRange::italic(bool on) const {
    return restyle([on](CellStyle& style) { style.italic = on; });
}

SheetRange SheetRange::fontSize(int points) const {
    return restyle([points](CellStyle& style) { style.fontSize = points; });
}

SheetRange SheetRange::colour(Rgb colour) const {
    return restyle([colour](CellStyle& style) { style.colour = colour; });
}

SheetRange SheetRange::fill(Rgb colour) const {
    return restyle([colour](CellStyle& style) { style.fill = colour; });
}

SheetRange SheetRange::format(const std::string& numberFormat) const {
    return restyle([&](CellStyle& style) { style.format = numberFormat; });
}

SheetRange SheetRange::align(CellAlignment alignment) const {
    return restyle([alignment](CellStyle& style) { style.alignment = alignment; });
}

SheetRange SheetRange::wrapCentred() const {
    return centre().restyle([](CellStyle& style) { style.wrap = style.middle = true; });
}

SheetRange SheetRange::lineAbove() const {
    return restyle({area_.top, area_.left, area_.top, area_.right},
                   [](CellStyle& style) { style.lineAbove = true; });
}

SheetRange SheetRange::lineBelow() const {
    return restyle({area_.bottom, area_.left, area_.bottom, area_.right},
                   [](CellStyle& style) { style.lineBelow = true; });
}

SheetRange SheetRange::lineLeft() const {
    return restyle({area_.top, area_.left, area_.bottom, area_.left},
                   [](CellStyle& style) { style.lineLeft = true; });
}

SheetRange SheetRange::lineRight() const {
    // Whole rows have no last cell to carry the line. Sheet::restyle would take an area with this
    // right edge for whole rows and put the line into the row style, and so beside each cell
    // written later.
    if (area_.right == endless)
        return *this;
    return restyle({area_.top, area_.right, area_.bottom, area_.right},
                   [](CellStyle& style) { style.lineRight = true; });
}

SheetRange SheetRange::frame() const {
    return lineAbove().lineBelow().lineLeft().lineRight();
}

SheetRange SheetRange::grid() const {
    return restyle([](CellStyle& style) {
        style.lineAbove = style.lineBelow = style.lineLeft = style.lineRight = true;
    });
}

SheetRange SheetRange::columnLines() const {
    return restyle([](CellStyle& style) { style.lineLeft = style.lineRight = true; });
}

SheetRange SheetRange::heavyLineBelow() const {
    return restyle({area_.bottom, area_.left, area_.bottom, area_.right},
                   [](CellStyle& style) { style.heavyLineBelow = true; });
}

SheetRange SheetRange::restyle(const std::function<void(CellStyle&)>& change) const {
    return restyle(area_, change);
}

SheetRange SheetRange::restyle(CellArea part, const std::function<void(CellStyle&)>& change) const {
    // Tests the range itself, not the part. For an empty range of rows 9 to 8, lineBelow asks for
    // the part 8 to 8, which looks like a real row and would get a line although it lies outside
    // the range.
    if (area_.top <= area_.bottom && area_.left <= area_.right)
        sheet_->restyle(part, change);
    return *this;
}

Sheet::Sheet(QString name) : name_(std::move(name)) {
    // Puts the default style at index 0, on which new rows and the fallback of rowStyle rely.
    indexOf(CellStyle{});
}

SheetRange Sheet::cell(const char* address) {
    return cell(rowOf(address), address);
}

SheetRange Sheet::cells(const char* address) {
    const char* colon = std::strchr(address, ':');
    const char* corner = colon ? colon + 1 : address;
    return cells(rowOf(address), address, rowOf(corner), corner);
}

SheetRange Sheet::cell(int row, ColumnRef column) {
    return cells(row, column, row, column);
}

SheetRange Sheet::cells(int firstRow, ColumnRef firstColumn, int lastRow, ColumnRef lastColumn) {
    return {*this, {firstRow, firstColumn.number, lastRow, lastColumn.number}};
}

SheetRange Sheet::rows(int first, int last) {
    return cells(first, 1, last, endless);
}

void Sheet::freeze(int rows, int columns) {
    setup_.frozenRows = rows;
    setup_.frozenColumns = columns;
}

int Sheet::lastColumn(int row) const {
    return row >= 1 && row <= lastRow() ? static_cast<int>(rows_[row - 1].cells.size()) : 0;
}

const CellValue& Sheet::value(int row, ColumnRef column) const {
    const Cell* cell = find(row, column.number);
    return cell ? cell->value : nothing_;
}

// Answers the same before and after the cell comes into being, because grownRow gives new cells
// the style of their row.
const CellStyle& Sheet::style(int row, ColumnRef column) const {
    const Cell* cell = find(row, column.number);
    return cell ? styles_[cell->style] : rowStyle(row);
}

const CellStyle& Sheet::rowStyle(int row) const {
    return styles_[row >= 1 && row <= lastRow() ? rows_[row - 1].style : 0];
}

const Sheet::Cell* Sheet::find(int row, int column) const {
    return column >= 1 && column <= lastColumn(row) ? &rows_[row - 1].cells[column - 1] : nullptr;
}

// The reference holds until `rows_` grows again. A row below 1 ends in std::out_of_range from
// at().
Sheet::Row& Sheet::grownRow(int row, int columns) {
    if (row > lastRow())
        rows_.resize(row);
    Row& found = rows_.at(row - 1);
    if (columns > std::ssize(found.cells))
        found.cells.resize(columns, {{}, found.style});
    return found;
}

void Sheet::write(CellArea area, const CellValue& value) {
    // Whole rows take the value in their first column only; they have no right edge up to which
    // cells could be filled.
    const int right = area.right == endless ? area.left : area.right;
    for (int row = area.top; row <= area.bottom; ++row) {
        std::vector<Cell>& cells = grownRow(row, right).cells;
        for (int column = area.left; column <= right; ++column)
            cells.at(column - 1).value = value;
    }
}

void Sheet::restyle(CellArea area, const std::function<void(CellStyle&)>& change) {
    std::map<int, int> changed; // a range holds many cells but few styles
    const auto apply = [&](int& index) {
        const auto [known, isNew] = changed.try_emplace(index);
        if (isNew) {
            // Works on a copy: cells outside the range may share the style behind this index and
            // must keep it.
            CellStyle style = styles_[index];
            change(style);
            known->second = indexOf(style);
        }
        index = known->second;
    };
    const bool wholeRows = area.right == endless;
    for (int number = area.top; number <= area.bottom; ++number) {
        // Whole rows must exist to hold a style, but need no new cells for it.
        Row& row = grownRow(number, wholeRows ? 0 : area.right);
        if (wholeRows)
            apply(row.style);
        // For whole rows this stops at the last existing cell. In other ranges grownRow has
        // already made the cells up to the right edge.
        const int right = std::min(area.right, lastColumn(number));
        for (int column = area.left; column <= right; ++column)
            apply(row.cells.at(column - 1).style);
    }
}

int Sheet::indexOf(const CellStyle& style) {
    // The index offered is the place that push_back then fills, so the map and the list must grow
    // together.
    const auto [known, isNew] = styleIndexes_.try_emplace(style, static_cast<int>(styles_.size()));
    if (isNew)
        styles_.push_back(style);
    return known->second;
}

} // namespace tiz
