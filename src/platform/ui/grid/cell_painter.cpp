#include "platform/ui/grid/cell_painter.h"

#include "platform/ui/grid/grid_model.h"

#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace tiz {
namespace {

constexpr QRgb currentRowTint = 0xdbe9f9;
constexpr int textPadding = 12;
constexpr int mostAlignedDecimals = 3;
constexpr int checkBoxSide = 14;

int decimalsIn(const QString& number) {
    return int(number.section('.', 1).size());
}

} // namespace

CellPainter::CellPainter(QTableView& view, const GridModel& model, std::function<void(int, int)> tooNarrow)
    : QStyledItemDelegate(&view), view_(view), model_(model), tooNarrow_(std::move(tooNarrow)) {}

void CellPainter::alignDecimals(int rows) {
    decimals_.assign(model_.columnCount(), 0);
    for (int column = 0; column < model_.columnCount(); ++column)
        for (int row = 0; row < std::min(rows, model_.rowCount()); ++row)
            if (const QModelIndex index = model_.index(row, column); isFreeNumber(index))
                decimals_[column] =
                    std::clamp(decimalsIn(index.data().toString()), decimals_[column], mostAlignedDecimals);
}

bool CellPainter::isFreeNumber(const QModelIndex& index) const {
    const ColumnRules& column = model_.rules(index.column());
    return column.kind == ColumnRules::Kind::Typed && column.sample.typeId() == QMetaType::Double &&
           !index.data().toString().isEmpty() && column.maskOf(model_.idAt(index)).isFree();
}

QString CellPainter::textOf(const QModelIndex& index) const {
    const QString text = index.data().toString();
    const int missing = decimals_.at(index.column()) - decimalsIn(text);
    if (missing <= 0 || !isFreeNumber(index))
        return text;
    return text + (text.contains('.') ? "" : ".") + QString(missing, '0');
}

int CellPainter::widthOf(const QModelIndex& index) const {
    const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(view_.font());
    return QFontMetrics(font).horizontalAdvance(textOf(index)) + textPadding;
}

QRect CellPainter::checkBoxIn(const QRect& cell) {
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {checkBoxSide, checkBoxSide}, cell);
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    const ColumnRules& column = model_.rules(index.column());
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    if (index.row() == view_.currentIndex().row() && cell.backgroundBrush.style() == Qt::NoBrush)
        cell.backgroundBrush = QColor(currentRowTint);
    cell.text = column.kind == ColumnRules::Kind::Button ? QString() : textOf(index);
    view_.style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, &view_);

    if (column.kind == ColumnRules::Kind::CheckBox)
        paintCheckBox(*painter, cell, index);
    else if (column.kind == ColumnRules::Kind::Button)
        paintButton(*painter, cell, index);
    else if (const int width = widthOf(index); width > cell.rect.width() + 1)
        tooNarrow_(index.column(), width);

    if (index == view_.currentIndex() && view_.hasFocus()) {
        painter->setPen(QPen(cell.palette.highlight(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(cell.rect.adjusted(1, 1, -1, -1));
    }
}

void CellPainter::paintCheckBox(QPainter& painter, QStyleOptionViewItem cell,
                                const QModelIndex& index) const {
    if (!index.data(Qt::CheckStateRole).isValid())
        return;
    cell.rect = checkBoxIn(cell.rect);
    cell.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    view_.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &cell, &painter, &view_);
}

void CellPainter::paintButton(QPainter& painter, const QStyleOptionViewItem& cell,
                              const QModelIndex& index) const {
    const QString caption = index.data().toString();
    if (caption.isEmpty())
        return;
    QStyleOptionButton button;
    button.rect = cell.rect;
    if (index.data(Qt::BackgroundRole).value<QColor>().isValid()) // leave the colour in sight
        button.rect.setLeft(cell.rect.right() - cell.rect.height());
    button.text = caption;
    button.palette = cell.palette;
    const bool greyed = index.data(GridModel::readOnlyRole).toBool();
    button.state.setFlag(QStyle::State_Enabled, !greyed);
    if (greyed)
        button.palette.setCurrentColorGroup(QPalette::Disabled);
    view_.style()->drawControl(QStyle::CE_PushButton, &button, &painter, &view_);
}

} // namespace tiz
