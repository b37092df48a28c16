#pragma once

#include "platform/tables/table.h"

namespace tiz {

// Table files outside the folder's own set, under any name and suffix. Names match in any letter
// case. To write one, give `Table::liveCopy` or `tableFileOf` to `replaceFiles`.

/// The fields of the file, in upper case.
QStringList fieldNamesOf(const QString& path);

/// The live records of the file. Faults when it is missing, damaged, or has none of the columns.
Records readLiveRecords(const RowType& type, const QString& path);

/// The same as typed rows, filled by column name.
template <class Row>
std::vector<Row> readRows(const QString& path) {
    std::vector<Row> rows;
    for (const Record& record : readLiveRecords(rowType<Row>(), path))
        rows.push_back(std::move(*static_cast<Row*>(record.row.get())));
    return rows;
}

/// The content of a table file with these rows.
template <class Row>
QByteArray tableFileOf(const std::vector<Row>& rows) {
    Table<Row> table;
    table.appendAll(rows);
    return table.liveCopy();
}

} // namespace tiz
