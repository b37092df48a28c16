#pragma once

#include "platform/tables/table_base.h"

#include <functional>
#include <iterator>

namespace tiz {

/// Typed rows in stored order. `for (const Row& row : table)` visits the live ones.
/// References to rows stay valid while others are appended or deleted.
template <class Row>
class Table : public TableBase {
public:
    /// A table in memory only.
    Table() : TableBase(rowType<Row>()) {}
    /// The table `name`.dbf of the folder.
    Table(Folder& folder, QString name) : TableBase(rowType<Row>(), folder, std::move(name)) {}

    /// A live or marked row. Faults when there is no such record.
    const Row& operator[](RowId id) const { return *static_cast<const Row*>(rawRow(id)); }

    /// The row, to be changed now. Call again after anything that waits for the user (which commits)
    /// and after a lookup by key, or later changes go unnoticed.
    Row& edit(RowId id) { return *static_cast<Row*>(editRaw(id)); }

    RowId append(const Row& row) { return appendRaw(&row); }
    void appendAll(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            append(row);
    }
    void replaceAll(const std::vector<Row>& rows) {
        clear();
        appendAll(rows);
    }

    /// Copies of the live rows, or of the given ones.
    std::vector<Row> rows() const { return rows(ids()); }
    std::vector<Row> rows(const RowIds& ids) const {
        std::vector<Row> copies;
        copies.reserve(ids.size());
        for (RowId id : ids)
            copies.push_back((*this)[id]);
        return copies;
    }

    /// These scan the whole table; inside a loop use `under` and `find`.
    RowIds where(const std::function<bool(const Row&)>& matches) const {
        RowIds found = ids();
        std::erase_if(found, [&](RowId id) { return !matches((*this)[id]); });
        return found;
    }
    RowId firstWhere(const std::function<bool(const Row&)>& matches) const {
        for (auto row = begin(); row != end(); ++row)
            if (matches(*row))
                return row.id();
        return noRow;
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        Iterator() = default;
        Iterator(const Records& records, std::size_t position) : records_(&records), position_(position) {
            skipDeleted();
        }

        RowId id() const { return static_cast<RowId>(position_ + 1); }
        const Row& operator*() const { return *operator->(); }
        const Row* operator->() const { return static_cast<const Row*>((*records_)[position_].row.get()); }
        Iterator& operator++() { return *this = Iterator(*records_, position_ + 1); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(*records_, position_ + 1)); }
        bool operator==(const Iterator&) const = default;

    private:
        void skipDeleted() {
            while (position_ < records_->size() && (*records_)[position_].deleted)
                ++position_;
        }

        const Records* records_ = nullptr;
        std::size_t position_ = 0;
    };

    Iterator begin() const { return {records(), 0}; }
    Iterator end() const { return {records(), records().size()}; }
};

} // namespace tiz
