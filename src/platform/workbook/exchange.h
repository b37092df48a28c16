#pragma once

#include "platform/workbook/imported_sheet.h"
#include "platform/workbook/sheet_table.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// An exchange sheet is a table that the user edits in a spreadsheet program and reads back: headings in
// row 1, a record in each further row, and pink key columns at the left. One list of columns serves both
// ways.

namespace tiz {

class User;

/// The numbers that a column which identifies a record, or ties it to others, can hold: whole ones within
/// these bounds.
struct KeyRange {
    int lowest = 1;
    int highest = std::numeric_limits<int>::max();
};

/// The numbers that a field lets the user give, where they are fewer than any that can be stored.
struct ValueLimits {
    QString what; ///< the quantity, as the messages name it
    double lowest = 0;
    double highest = 0;
    bool aboveLowest = false; ///< the lowest itself is not allowed
    bool whole = false;

    bool allows(double value) const;
    /// "целое число от 1 до 4", "больше 0 и не больше 1"
    QString text() const;
};

/// A column of an exchange sheet: a member of the row, or a pair of functions for a coded value.
template <class Row>
struct ExchangeColumn {
    using Writer = std::function<CellValue(const Row&)>;
    using Reader = std::function<void(Row&, const ImportedCell&)>;

    template <class Field, class Owner>
    requires(!std::is_function_v<Field>)
        ExchangeColumn(CellValue title, Field Owner::*member, std::string numberFormat = {})
        : ExchangeColumn(
              std::move(title), member,
              [member](Row& row, const ImportedCell& cell) { cell.readInto(row.*member); },
              std::move(numberFormat)) {
        place = [member](const Row& row) -> const void* { return &(row.*member); };
    }

    /// A column of numbers that a field allows only within `allowed`.
    template <class Field, class Owner>
    ExchangeColumn(CellValue title, Field Owner::*member, std::string numberFormat, ValueLimits allowed)
        : ExchangeColumn(std::move(title), member, std::move(numberFormat)) {
        limits = std::move(allowed);
    }

    /// A column of numbers that identify a record or tie it to others.
    template <class Owner>
    ExchangeColumn(CellValue title, int Owner::*member, KeyRange range)
        : ExchangeColumn(std::move(title), member) {
        key = range;
    }

    /// Without a reader the column is only written.
    ExchangeColumn(CellValue title, Writer writer, Reader reader, std::string numberFormat = {})
        : heading(std::move(title)), write(std::move(writer)), read(std::move(reader)),
          format(std::move(numberFormat)) {}

    CellValue heading;
    Writer write;
    Reader read;
    std::string format;
    /// Where a member column keeps its value in a row, by which the table layer knows the column; null for
    /// a coded value.
    std::function<const void*(const Row&)> place;
    /// For a key, what it can hold; an import refuses a sheet that gives anything else.
    std::optional<KeyRange> key;
    /// What the field allows; an import refuses a sheet that gives anything else.
    std::optional<ValueLimits> limits;
};

template <class Row>
using ExchangeColumns = std::vector<ExchangeColumn<Row>>;

/// The usual last line of an exchange sheet, which ends with today's date.
QString exchangeFooter();

/// What tells one exchange sheet from another, apart from its columns.
struct ExchangeLook {
    int keyColumns = 0;      ///< the first columns, which identify a record and are pink
    QStringList footer = {}; ///< one or two lines; the last stands in the second row under the data
};

/// Gives a filled exchange sheet its heading row, rules, key colour and footer.
void finishExchangeSheet(Sheet& sheet, int columns, int lastRow, const ExchangeLook& look);

/// The whole content of the sheet of a table that has no rows at all.
void writeNothingToExport(Sheet& sheet);

/// Writes an exchange sheet. `mark` may style a record's row; the key colour is laid over that.
template <class Row, class Rows>
void writeExchangeSheet(Sheet& sheet, const ExchangeColumns<Row>& columns, Rows&& rows,
                        const ExchangeLook& look,
                        const std::type_identity_t<std::function<void(const Row&, SheetRange)>>& mark = {}) {
    std::vector<SheetColumn<Row>> described;
    for (const ExchangeColumn<Row>& column : columns)
        described.push_back({{{1, column.heading}}, column.write, column.format});
    SheetTable<Row> table(sheet, 2, std::move(described));
    for (const Row& row : rows) {
        const SheetRange cells = table.add(row);
        if (mark)
            mark(row, cells);
    }
    finishExchangeSheet(sheet, table.columnCount(), table.lastRow(), look);
}

/// What an import expects of a column.
struct ExpectedColumn {
    CellValue heading;
    bool numeric = false;
    bool required = false; ///< given in every row: a key, or what ties the row to others
    std::optional<KeyRange> key = {};
    std::optional<ValueLimits> limits = {};
    int width = 0; ///< of a text, the most characters that it can hold; 0 for any
};

/// Where a cell stands, as the messages of an import say it: "В строке 3, столбце 5".
QString cellPlace(int row, int column);

/// Tells the user why an import is refused and that nothing has changed. False, for the check to return.
bool refuseImport(User& user, const QString& reason);

/// The records of an exchange sheet: the rows from the second on, up to the first whose `keyColumn` holds no
/// number, or 0 where `zeroEnds`. That cell ends them only when no later row holds a number in the column, as
/// under the footer, and, unless it is 0, its row holds no number either; otherwise a typo has cut the
/// records short, the user is told of the cell, and there are none.
std::optional<std::vector<ImportedRow>> exchangeRecords(User& user, const ImportedSheet& sheet,
                                                        ColumnRef keyColumn = "A", bool zeroEnds = true);

/// Whether no key, the first `keyColumns` cells of a record, is given by more records than `times` allows for
/// it: a record would overwrite what an earlier one gave. `times` is 0 for a key that any number of records
/// may give. Tells the user of the first one too many, naming its row and the first row of the key.
bool holdsNoRepeatedKey(User& user, const std::vector<ImportedRow>& records, int keyColumns,
                        const std::function<int(const ImportedRow&)>& times);

/// Whether blank cells may stand for 0 in the numeric columns of a sheet.
enum class Blanks { AreZero, AreRefused };

/// Whether the sheet can be imported down to `lastRow`. Tells the user when most of its headings are those of
/// some other sheet, or why its data do not fit.
bool fitsColumns(User& user, const ImportedSheet& sheet, int lastRow,
                 const std::vector<ExpectedColumn>& columns, Blanks blanks = Blanks::AreZero);

/// Whether the rows from 2 down to `lastRow` give what the columns expect: in a numeric column a number, a
/// text that spells one, or nothing (where blanks are zero); in a required one a number, since a blank would
/// be taken for 0 and the row dropped as an orphan at the next start; in a key a whole number within its
/// range; within its limits a number that the field allows; in a text no more than its width. Tells the user
/// of the first cell that does not.
bool fitsData(User& user, const ImportedSheet& sheet, int lastRow, const std::vector<ExpectedColumn>& columns,
              Blanks blanks = Blanks::AreZero);

/// Takes the cells of a sheet row, from the column `first` on, into `row`.
template <class Row>
void readExchangeRow(const ImportedRow& cells, const ExchangeColumns<Row>& columns, Row& row,
                     ColumnRef first = "A") {
    for (int number = first.number; number <= std::ssize(columns); ++number) {
        if (const auto& read = columns[number - 1].read)
            read(row, cells[number]);
    }
}

} // namespace tiz
