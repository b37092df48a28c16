#pragma once

#include "platform/ui/grid/column_rules.h"

#include <QAbstractTableModel>

namespace tiz {

class TableBase;

/// Presents a list of a table's rows to Qt. It holds no values: each cell is read when it is painted.
class GridModel : public QAbstractTableModel {
public:
    static constexpr int readOnlyRole = Qt::UserRole;

    GridModel(const TableBase& table, const GridColumns& columns, QObject* parent);

    const RowIds& rows() const { return rows_; }
    RowId idAt(const QModelIndex& index) const { return rows_[index.row()]; }
    const ColumnRules& rules(int column) const { return columns_[column]; }

    /// Keeps the view's scroll position and column widths, which a reset would lose.
    void setRows(RowIds rows);
    /// Takes in the columns declared since the last call; true if there were any.
    bool takeNewColumns();
    void setMarkedRow(int row) { markedRow_ = row; }

    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return columnCount_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TableBase& table_;
    const GridColumns& columns_;
    RowIds rows_;
    int columnCount_ = 0;
    int markedRow_ = -1;
};

} // namespace tiz
