#pragma once

#include "platform/workbook/cell.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tiz {

/// What the number format of a cell makes of its number.
enum class NumberKind { Plain, Date, Time, DateTime };

/// A cell as a spreadsheet program saved it. A formula is its last computed value, a flag is 1 or 0.
struct ImportedCell {
    CellValue value;
    NumberKind kind = NumberKind::Plain;

    bool isNumber() const { return value.isNumber(); }
    bool isBlank() const { return !isNumber() && value.text().trimmed().isEmpty(); }
    /// Whether it is a number, a text that spells one, or blank.
    bool readsAsNumber() const { return numberRead().has_value(); }
    /// The number that it holds or spells, 0 for a blank; nothing for a text that is no number.
    std::optional<double> numberRead() const;
    /// The number, or 0 when the cell holds none.
    double number() const { return value.number(); }
    /// The cell as a text: 110 gives "110", a date "31/12/24", a time "09:30".
    QString text() const;

    /// Takes the cell into a field. A blank cell is 0, and a text that is no number leaves a number as it
    /// was; a number too large for its field is the overflow fault.
    void readInto(double& field) const;
    void readInto(int& field) const;
    /// A number other than 0, or any text that is not blank, sets a flag.
    void readInto(bool& field) const;
    /// Trailing blanks are dropped.
    void readInto(QString& field) const;
};

/// The cells of one row, which may have gaps.
class ImportedRow {
public:
    /// The cell of a column; a blank one where the file has none.
    ImportedCell operator[](ColumnRef column) const;
    void set(ColumnRef column, ImportedCell cell);
    /// Whether a cell of another column than `column` holds a number.
    bool holdsNumberBeside(ColumnRef column) const;

private:
    using PlacedCell = std::pair<int, ImportedCell>;

    std::vector<PlacedCell> cells_; ///< by ascending column
};

/// The values of a sheet that was read from a file. Rows count from 1.
class ImportedSheet {
public:
    /// A row; a blank one where the file has none.
    const ImportedRow& row(int number) const;
    /// The last row that holds a value. Rows that are only formatted do not count.
    int lastRow() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }
    /// The rows from the second on, up to the first whose `keyColumn` holds no number (a text that spells one
    /// counts), or holds 0 where `zeroEnds`.
    std::vector<ImportedRow> keyedRows(ColumnRef keyColumn = "A", bool zeroEnds = true) const;
    /// The first row after `row` whose `column` holds a number, or 0 when none does.
    int nextNumberedRow(int row, ColumnRef column) const;

    void set(int row, ColumnRef column, ImportedCell cell) { rows_[row].set(column, std::move(cell)); }

private:
    std::map<int, ImportedRow> rows_;
    ImportedRow blankRow_;
};

} // namespace tiz
