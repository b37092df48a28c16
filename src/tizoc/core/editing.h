#pragma once

#include "platform/tables/table.h"

namespace tiz::tizoc {

/// Lets `change` work on every live row. Only rows that come out different count as edited.
template <class Row, class Change>
void changeAll(Table<Row>& table, const Change& change) {
    for (RowId id : table.ids()) {
        Row row = table[id];
        change(row);
        if (row != table[id])
            table.edit(id) = row;
    }
}

} // namespace tiz::tizoc
