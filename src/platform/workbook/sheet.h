#pragma once

#include "platform/workbook/cell.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tiz {

class Sheet;

/// A rectangle of cells, its edges included. Rows and columns count from 1.
struct CellArea {
    int top = 1;
    int left = 1;
    int bottom = 0;
    int right = 0;
};

/// A handle through which cells of a sheet are written and styled. Each call changes one property and
/// leaves the others, so styles merge and the later wins: `sheet.cell("A1").set(title).bold()`.
/// A range whose last row lies above its first is empty, and nothing happens to it.
class SheetRange {
public:
    SheetRange(Sheet& sheet, CellArea area) : sheet_(&sheet), area_(area) {}

    /// The part of this range that lies in the given columns of the sheet.
    SheetRange column(ColumnRef column) const { return columns(column, column); }
    SheetRange columns(ColumnRef first, ColumnRef last) const;
    int firstRow() const { return area_.top; }

    SheetRange set(const CellValue& value) const;

    SheetRange bold(bool on = true) const;
    SheetRange italic(bool on = true) const;
    SheetRange fontSize(int points) const;
    SheetRange colour(Rgb colour) const;
    SheetRange fill(Rgb colour) const;
    SheetRange format(const std::string& numberFormat) const;
    SheetRange align(CellAlignment alignment) const;
    SheetRange centre() const { return align(CellAlignment::Centre); }
    /// Wraps the text and centres it both ways, as a column heading.
    SheetRange wrapCentred() const;

    /// Thin lines along one edge of the range, round it, or round each of its cells.
    SheetRange lineAbove() const;
    SheetRange lineBelow() const;
    SheetRange lineLeft() const;
    SheetRange lineRight() const;
    SheetRange frame() const;
    SheetRange grid() const;
    /// A thin line on both sides of each column.
    SheetRange columnLines() const;
    SheetRange heavyLineBelow() const;

private:
    SheetRange restyle(const std::function<void(CellStyle&)>& change) const;
    SheetRange restyle(CellArea part, const std::function<void(CellStyle&)>& change) const;

    Sheet* sheet_;
    CellArea area_;
};

/// How a sheet is shown and printed. It is always printed one page wide.
struct SheetSetup {
    int frozenRows = 0; ///< stay in view while scrolling, and are repeated on every printed page
    int frozenColumns = 0;
    int selectedRow = 1;           ///< the cursor stands in column A of this row
    std::map<int, double> widths;  ///< characters by column; other columns are fitted to their contents
    std::map<int, double> heights; ///< points by row
    /// Its numbers come back from the file as the very same doubles, which takes time on a large sheet: for a
    /// sheet that is read back.
    bool exactNumbers = false;
};

/// One sheet of a workbook, built in memory in any order. sheet_table.h writes rows described by columns.
class Sheet {
public:
    explicit Sheet(QString name);

    const QString& name() const { return name_; }

    /// A cell such as "B7", or a rectangle such as "A1:M2".
    SheetRange cell(const char* address);
    SheetRange cells(const char* address);
    SheetRange cell(int row, ColumnRef column);
    SheetRange cells(int firstRow, ColumnRef firstColumn, int lastRow, ColumnRef lastColumn);
    /// Whole rows: their style also reaches cells that are written later.
    SheetRange row(int row) { return rows(row, row); }
    SheetRange rows(int first, int last);

    void setWidth(ColumnRef column, double characters) { setup_.widths[column.number] = characters; }
    void setHeight(int row, double points) { setup_.heights[row] = points; }
    void freeze(int rows, int columns = 0);
    void selectRow(int row) { setup_.selectedRow = row; }
    void keepNumbersExact() { setup_.exactNumbers = true; }

    const SheetSetup& setup() const { return setup_; }
    /// The last row, and the last column of a row, that were written or styled.
    int lastRow() const { return static_cast<int>(rows_.size()); }
    int lastColumn(int row) const;
    const CellValue& value(int row, ColumnRef column) const;
    /// Equal styles of a sheet are one object, which lives as long as the sheet.
    const CellStyle& style(int row, ColumnRef column) const;
    const CellStyle& rowStyle(int row) const;

private:
    friend class SheetRange;

    struct Cell {
        CellValue value;
        int style = 0; ///< index into `styles_`
    };
    struct Row {
        std::vector<Cell> cells;
        int style = 0; ///< of the cells beyond the last
    };

    const Cell* find(int row, int column) const;
    Row& grownRow(int row, int columns);
    void write(CellArea area, const CellValue& value);
    void restyle(CellArea area, const std::function<void(CellStyle&)>& change);
    int indexOf(const CellStyle& style);

    QString name_;
    SheetSetup setup_;
    std::vector<Row> rows_;
    std::deque<CellStyle> styles_;
    std::map<CellStyle, int> styleIndexes_;
    CellValue nothing_;
};

/// The sheets of one file, in order. xlsx_writer.h saves it; openers.h does so in the user's sight.
class Workbook {
public:
    /// Appends a sheet. The reference stays valid while more are added.
    Sheet& addSheet(const QString& name) { return sheets_.emplace_back(name); }
    const std::deque<Sheet>& sheets() const { return sheets_; }

private:
    std::deque<Sheet> sheets_;
};

} // namespace tiz
