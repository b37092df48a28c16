#pragma once

#include "platform/tables/row_type.h"
#include "platform/workbook/exchange.h"

namespace tiz {

/// What an import expects of the columns of an exchange sheet: a number wherever the row has one, given in
/// every row wherever the row's table requires the column, and within its range in a key. A column holds
/// numbers when it writes one for `sample`.
template <class Row>
std::vector<ExpectedColumn> expectedColumns(const ExchangeColumns<Row>& columns, const Row& sample) {
    const RowType& type = rowType<Row>();
    const Row& blank = *static_cast<const Row*>(type.blank);
    std::vector<ExpectedColumn> expected;
    for (const ExchangeColumn<Row>& column : columns) {
        const Column* member = column.place ? type.columns.findMember(column.place(blank)) : nullptr;
        expected.push_back(
            {column.heading, column.write(sample).isNumber(), member && member->required, column.key});
    }
    return expected;
}

/// The same for a table whose blank row writes a number in every column that holds numbers.
template <class Row>
std::vector<ExpectedColumn> expectedColumns(const ExchangeColumns<Row>& columns) {
    return expectedColumns(columns, *static_cast<const Row*>(rowType<Row>().blank));
}

template <class Row>
bool fitsColumns(User& user, const ImportedSheet& sheet, int lastRow, const ExchangeColumns<Row>& columns) {
    return fitsColumns(user, sheet, lastRow, expectedColumns(columns));
}

} // namespace tiz
