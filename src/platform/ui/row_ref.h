#pragma once

#include "platform/tables/table.h"
#include "platform/ui/binding.h"

namespace tiz {

/// Binds one column of the row that `row` names at each moment.
Binding bindCell(TableBase& table, const std::function<RowId()>& row, const Column& column);

/// The row that a form shows: a fixed one, or whichever a function names, such as a grid's current row.
///
///     RowRef<Feeder> feeder_(tables.fider, id);
///     field(feeder_(&Feeder::enerp))      binds a member
///     feeder_->ind_tg                     reads it
///     feeder_.edit().podkl = 0            changes it
///
/// While there is no such live row, it reads as a blank one and its fields are empty and disabled.
template <class Row>
class RowRef {
public:
    RowRef(Table<Row>& table, RowId id) : RowRef(table, [id] { return id; }) {}
    RowRef(Table<Row>& table, std::function<RowId()> id) : table_(&table), id_(std::move(id)) {}

    RowId id() const { return id_(); }
    bool exists() const { return table_->isLive(id()); }

    const Row& operator*() const {
        return exists() ? (*table_)[id()] : *static_cast<const Row*>(table_->type().blank);
    }
    const Row* operator->() const { return &**this; }
    Row& edit() const { return table_->edit(id()); }

    template <class T, class Owner>
    Binding operator()(T Owner::*member) const {
        return bindCell(*table_, id_, columnOf<Row>(member));
    }
    /// By the column's name, for an element of an array: "stup3".
    Binding operator()(const QString& column) const {
        return bindCell(*table_, id_, table_->columns().named(column));
    }

private:
    Table<Row>* table_;
    std::function<RowId()> id_;
};

} // namespace tiz
