#include "platform/ui/grid/grid_model.h"

#include "platform/tables/table_base.h"
#include "platform/ui/look.h"

#include <QFont>

namespace tiz {
namespace {

using Kind = ColumnRules::Kind;

bool holds(const ColumnRules::PerRow<bool>& rule, RowId id) {
    return rule && rule(id);
}

QVariant colourOf(const ColumnRules::PerRow<QColor>& rule, RowId id) {
    const QColor colour = rule ? rule(id) : QColor();
    return colour.isValid() ? colour : QVariant();
}

QString textOf(const ColumnRules& column, RowId id) {
    if (column.kind == Kind::CheckBox || holds(column.blank, id))
        return {};
    if (column.holdsPosition())
        return column.choices.get().value(column.get(id).toInt() - 1);
    return column.maskOf(id).show(column.get(id));
}

QVariant fontOf(const ColumnRules& column, RowId id) {
    QFont font;
    font.setItalic(holds(column.italic, id));
    return font;
}

QVariant cellData(const ColumnRules& column, RowId id, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return textOf(column, id);
    case Qt::CheckStateRole:
        if (column.kind != Kind::CheckBox || holds(column.blank, id))
            return {};
        return column.get(id).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter |
                   (isNumber(column.sample) && !column.isList() ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        return colourOf(column.colour, id);
    case Qt::BackgroundRole:
        return colourOf(column.background, id);
    case Qt::FontRole:
        return fontOf(column, id);
    case Qt::ToolTipRole:
        return plainTip(column.tip);
    case Qt::StatusTipRole:
        return column.statusTip;
    case GridModel::readOnlyRole:
        return holds(column.readOnly, id);
    default:
        return {};
    }
}

} // namespace

GridModel::GridModel(const TableBase& table, const GridColumns& columns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(columns) {}

void GridModel::setRows(RowIds rows) {
    const int before = rowCount();
    const int after = int(rows.size());
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    rows_ = std::move(rows);
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
}

bool GridModel::takeNewColumns() {
    if (columnCount_ == int(columns_.size()))
        return false;
    beginInsertColumns({}, columnCount_, int(columns_.size()) - 1);
    columnCount_ = int(columns_.size());
    endInsertColumns();
    return true;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Long work paints the windows while the tables are half changed: such a cell stays blank until it is
    // over.
    try {
        if (index.isValid() && table_.isLive(idAt(index)))
            return cellData(rules(index.column()), idAt(index), role);
    } catch (const std::exception& error) {
        qWarning("A cell cannot be shown: %s", error.what());
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole && section == markedRow_ ? "►" : QVariant();
    if (section >= columnCount_)
        return {};
    if (role == Qt::DisplayRole)
        return rules(section).heading();
    return role == Qt::ToolTipRole ? plainTip(rules(section).tip) : QVariant();
}

} // namespace tiz
