#pragma once

#include "platform/tables/row_type.h"
#include "platform/workbook/exchange.h"
#include "shared/negative_value.h"

namespace tiz {

/// What an import expects of the columns of an exchange sheet: a number wherever the row has one, given in
/// every row wherever the row's table requires the column, within its range in a key and within its limits
/// where the column has them, and a text that fits its field. A column holds numbers when it writes one for
/// `sample`.
template <class Row>
std::vector<ExpectedColumn> expectedColumns(const ExchangeColumns<Row>& columns, const Row& sample) {
    const RowType& type = rowType<Row>();
    const Row& blank = *static_cast<const Row*>(type.blank);
    std::vector<ExpectedColumn> expected;
    for (const ExchangeColumn<Row>& column : columns) {
        const Column* member = column.place ? type.columns.findMember(column.place(blank)) : nullptr;
        const bool isText = member && member->type == Column::Type::Text;
        expected.push_back({column.heading, column.write(sample).isNumber(), member && member->required,
                            column.key, column.limits, isText ? member->width : 0});
    }
    return expected;
}

/// The same for a table whose blank row writes a number in every column that holds numbers.
template <class Row>
std::vector<ExpectedColumn> expectedColumns(const ExchangeColumns<Row>& columns) {
    return expectedColumns(columns, *static_cast<const Row*>(rowType<Row>().blank));
}

template <class Row>
bool fitsColumns(User& user, const ImportedSheet& sheet, int lastRow, const ExchangeColumns<Row>& columns,
                 Blanks blanks = Blanks::AreZero) {
    return fitsColumns(user, sheet, lastRow, expectedColumns(columns), blanks);
}

/// Whether no cell of the rows from 2 down to `lastRow` holds a negative value where its column cannot; if
/// one does, the user is told of the first. Each cell is read by itself into the row that `prototype` gives
/// for its sheet row, so that the value `negativeIn` finds is the cell's own.
template <class Row, class Prototype, class Negative>
bool holdsNoNegative(User& user, const ImportedSheet& sheet, int lastRow, const ExchangeColumns<Row>& columns,
                     const Prototype& prototype, const Negative& negativeIn) {
    for (int row = 2; row <= lastRow; ++row) {
        const ImportedRow& cells = sheet.row(row);
        const Row seed = prototype(cells);
        for (int column = 1; column <= std::ssize(columns); ++column) {
            Row cell = seed;
            if (const auto& read = columns[column - 1].read)
                read(cell, cells[column]);
            if (const std::optional<NegativeValue> negative = negativeIn(cell))
                return refuseImport(user, negativeValueMessage(*negative, cellPlace(row, column)) + ".");
        }
    }
    return true;
}

} // namespace tiz
