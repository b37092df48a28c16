#pragma once

#include "platform/tables/table.h"

namespace tiz::tizoc {

/// The copy of a row that a card edits. Only what the user changed in it goes back, so whatever else has
/// happened to the row in the meantime stays.
template <class Row>
class RowDraft {
public:
    /// The id of the copy in `table()`, to which the fields of a form are bound.
    static constexpr RowId copyId = 1;

    RowDraft() { table_.append({}); }

    /// Starts anew from the row.
    void take(const Row& row) { table_.edit(copyId) = taken_ = row; }

    const Row& taken() const { return taken_; }
    const Row& edited() const { return table_[copyId]; }
    Row& edit() { return table_.edit(copyId); }
    Table<Row>& table() { return table_; }

    /// The row with the user's changes.
    Row appliedTo(Row row) const {
        for (const Column& column : table_.columns())
            if (!column.equal(&taken_, &edited()))
                column.copy(&edited(), column, &row);
        return row;
    }

private:
    Row taken_;
    Table<Row> table_;
};

} // namespace tiz::tizoc
