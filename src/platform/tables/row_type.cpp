/*
 * Copies and compares rows column by column through untyped pointers; the name lookup is done
 * once, when the pairs are built, and not for each row.
 */
#include "platform/tables/row_type.h"

#include <algorithm>

namespace tiz {

SharedColumns::SharedColumns(const Columns& source, const Columns& target) {
    // The pairs point into both column lists, which must therefore outlive this object and not be
    // rearranged.
    for (const Column& column : source)
        if (const Column* namesake = target.find(column.name))
            pairs_.emplace_back(&column, namesake);
}

void SharedColumns::copy(const void* sourceRow, void* targetRow) const {
    for (const auto& [source, target] : pairs_)
        source->copy(sourceRow, *target, targetRow);
}

bool equalRows(const Columns& columns, const void* row, const void* otherRow) {
    return std::ranges::all_of(columns, [&](const Column& column) { return column.equal(row, otherRow); });
}

} // namespace tiz
