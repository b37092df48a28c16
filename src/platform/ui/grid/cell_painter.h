#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <vector>

class QTableView;

namespace tiz {

class GridModel;

/// Paints the cells of a grid. The current row is tinted and the current cell framed, so that the cells' own
/// colours stay visible.
class CellPainter : public QStyledItemDelegate {
public:
    /// `tooNarrow(column, width)` hears of every cell whose text does not fit it.
    CellPainter(QTableView& view, const GridModel& model, std::function<void(int, int)> tooNarrow);

    /// Lines up the points in the columns of numbers without a mask: from now on zeros fill them up to the
    /// most decimals found in the first `rows` rows.
    void alignDecimals(int rows);
    /// The width that the cell's text needs.
    int widthOf(const QModelIndex& index) const;
    /// Where the box of a check cell is.
    static QRect checkBoxIn(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool isFreeNumber(const QModelIndex& index) const;
    QString textOf(const QModelIndex& index) const;
    void paintCheckBox(QPainter& painter, QStyleOptionViewItem cell, const QModelIndex& index) const;
    void paintButton(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const;

    QTableView& view_;
    const GridModel& model_;
    std::function<void(int, int)> tooNarrow_;
    std::vector<int> decimals_; ///< by column
};

} // namespace tiz
