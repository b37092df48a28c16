#pragma once

#include "platform/tables/columns.h"
#include "platform/tables/unknown_cells.h"

#include <memory>

namespace tiz {

/// An owned row of any type.
using AnyRow = std::unique_ptr<void, void (*)(void*)>;

/// All that the table layer needs of a row struct, so that the layer itself is no template.
struct RowType {
    const void* blank; ///< a row with the members' initial values
    Columns columns;
    AnyRow (*clone)(const void* row);
    void (*assign)(void* row, const void* source);
    UnknownCells& (*unknownCells)(void* row); ///< null when the struct carries none
};

template <class Row>
const RowType& rowType() {
    static const Row blank{};
    static const RowType type = [] {
        Columns columns(&blank);
        blank.declare(columns);
        const auto clone = [](const void* row) {
            return AnyRow(new Row(*static_cast<const Row*>(row)),
                          [](void* p) { delete static_cast<Row*>(p); });
        };
        const auto assign = [](void* row, const void* source) {
            *static_cast<Row*>(row) = *static_cast<const Row*>(source);
        };
        RowType made{&blank, std::move(columns), clone, assign, nullptr};
        if constexpr (requires { blank.unknown; })
            made.unknownCells = [](void* row) -> UnknownCells& { return static_cast<Row*>(row)->unknown; };
        return made;
    }();
    return type;
}

/// The column of a member, which may belong to a base of the row: `columnOf<Feeder>(&Feeder::nzp)`.
template <class Row, class T, class Owner>
const Column& columnOf(T Owner::*member) {
    const RowType& type = rowType<Row>();
    return type.columns.ofMember(&(static_cast<const Row*>(type.blank)->*member));
}

/// The pairs of columns that two kinds of row have under one name.
class SharedColumns {
public:
    SharedColumns(const Columns& source, const Columns& target);
    void copy(const void* sourceRow, void* targetRow) const;

private:
    std::vector<std::pair<const Column*, const Column*>> pairs_;
};

/// Copies the columns that both rows have; the target's other columns stay.
template <class Source, class Target>
void copyColumns(const Source& source, Target& target) {
    static const SharedColumns shared(rowType<Source>().columns, rowType<Target>().columns);
    shared.copy(&source, &target);
}

/// A new row of another kind with the values of the same-named columns.
template <class Target, class Source>
Target convertRow(const Source& source) {
    Target target{};
    copyColumns(source, target);
    return target;
}

/// Whether two rows agree in every column.
bool equalRows(const Columns& columns, const void* row, const void* otherRow);

template <class Row>
bool equalRows(const Row& a, const Row& b) {
    return equalRows(rowType<Row>().columns, &a, &b);
}

} // namespace tiz
