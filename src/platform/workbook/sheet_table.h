#pragma once

#include "platform/base/numbers.h"
#include "platform/workbook/sheet.h"

#include <functional>
#include <string>
#include <vector>

namespace tiz {

/// A piece of a column's heading and the sheet row in which it stands.
struct HeadingCell {
    int row = 1;
    CellValue text;
};

/// A heading whose pieces stand one under another from the sheet row `top`. An empty piece skips its row.
inline std::vector<HeadingCell> down(int top, std::initializer_list<CellValue> pieces) {
    std::vector<HeadingCell> heading;
    for (const CellValue& piece : pieces)
        heading.push_back({top++, piece});
    return heading;
}

/// The value of a column: a member or a function of the row, rounded to so many decimals.
auto rounded(auto figure, int decimals) {
    return [=](const auto& row) { return roundTo(std::invoke(figure, row), decimals); };
}

/// A column of a sheet together with the way its value is taken from a row: a member or a function.
template <class Row>
struct SheetColumn {
    std::vector<HeadingCell> heading;
    std::function<CellValue(const Row&)> value; ///< none leaves the column empty
    std::string format;
    std::function<void(const Row&, SheetRange)> mark; ///< styles the cell according to its row
    double width = 0;                                 ///< characters; 0 fits the contents
};

/// Writes rows one under another, from column A, by a list of columns:
///
///     SheetTable<Feeder> table(sheet, 9, {{{{7, "Фидер"}}, &Feeder::name},
///                                         {{{7, "длина"}, {8, "км"}}, &Feeder::sum_lin, "0.00"}});
///     for (const Feeder& feeder : feeders)
///         table.add(feeder);
///     table.add(sum).bold().lineAbove();
template <class Row>
class SheetTable {
public:
    /// Writes the headings. The first row added goes into the sheet row `firstRow`.
    SheetTable(Sheet& sheet, int firstRow, std::vector<SheetColumn<Row>> columns)
        : sheet_(sheet), columns_(std::move(columns)), firstRow_(firstRow), nextRow_(firstRow) {
        for (int number = 1; const SheetColumn<Row>& column : columns_) {
            for (const HeadingCell& piece : column.heading)
                sheet_.cell(piece.row, number).set(piece.text);
            if (column.width > 0)
                sheet_.setWidth(number, column.width);
            ++number;
        }
    }

    /// Writes the next row and returns its cells.
    SheetRange add(const Row& row) {
        const SheetRange cells = addBlank();
        for (int number = 1; const SheetColumn<Row>& column : columns_) {
            const SheetRange cell = cells.column(number++);
            if (column.value)
                cell.set(column.value(row));
            if (column.mark)
                column.mark(row, cell);
        }
        return cells;
    }

    /// Takes the next row, with the columns' number formats, for the caller to fill or to leave empty.
    SheetRange addBlank() {
        const SheetRange cells = rows(nextRow_, nextRow_);
        ++nextRow_;
        for (int number = columnCount(); number >= 1; --number) {
            if (const std::string& format = columns_[number - 1].format; !format.empty())
                cells.column(number).format(format);
        }
        return cells;
    }

    /// Sheet rows across the width of the table.
    SheetRange rows(int first, int last) const { return sheet_.cells(first, 1, last, columnCount()); }
    /// All rows added so far.
    SheetRange body() const { return rows(firstRow_, lastRow()); }

    /// Frames the headings, which begin in the sheet row `top`, and keeps them in view.
    void frameHeadings(int top, int frozenColumns = 0) const {
        rows(top, firstRow_ - 1).frame();
        sheet_.freeze(firstRow_ - 1, frozenColumns);
    }

    /// The same, with a frame round each group of columns and lines between the columns of `columnHeadings`.
    void ruleHeadings(int top, std::initializer_list<const char*> columnHeadings,
                      std::initializer_list<const char*> groups, int frozenColumns = 1) const {
        frameHeadings(top, frozenColumns);
        for (const char* headings : columnHeadings)
            sheet_.cells(headings).columnLines();
        for (const char* group : groups)
            sheet_.cells(group).frame();
    }

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int nextRow() const { return nextRow_; }
    int lastRow() const { return nextRow_ - 1; }

private:
    Sheet& sheet_;
    std::vector<SheetColumn<Row>> columns_;
    int firstRow_;
    int nextRow_;
};

} // namespace tiz
