/*
 * Builds a field's access to one table cell, asking `row` anew at each read and write, so that the
 * field follows a moving row.
 */
#include "platform/ui/row_ref.h"

namespace tiz {

Binding bindCell(TableBase& table, const std::function<RowId()>& row, const Column& column) {
    Binding binding;
    // `table` and `column` are held by reference and must outlive the binding.
    binding.get = [&table, row, &column] {
        const RowId id = row();
        return table.isLive(id) ? table.value(id, column) : QVariant();
    };
    binding.set = [&table, row, &column](const QVariant& value) { table.setValue(row(), column, value); };
    binding.sample = column.get(table.type().blank);
    binding.name = column.name;
    binding.maxLength = column.width;
    return binding;
}

} // namespace tiz
