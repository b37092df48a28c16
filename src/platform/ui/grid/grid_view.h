#pragma once

#include "platform/tables/row_id.h"

#include <QTableView>

namespace tiz {

class CellEditor;
class CellPainter;
class GridBase;
class GridModel;

/// The widget of a grid: column widths, keys and mouse. It changes nothing itself, but tells its GridBase.
///
/// Typing replaces a cell, F2 or a double click edits it, Space ticks or presses it. Enter and Tab go to the
/// next cell, Ctrl+Tab to the next control. Ctrl+Space does what a click on the column's heading does.
class GridView : public QTableView {
public:
    void attach(GridBase& grid, GridModel& model);
    const GridModel& cells() const { return *model_; }

    void setVisibleRows(int count) { visibleRows_ = count; }
    void setFontSize(int points);
    void skipFirstColumn() { firstColumn_ = 1; }
    void scrollSideways() { sideways_ = true; }
    /// Whether its columns may lie beyond its edges; otherwise they are all in sight.
    bool scrollsSideways() const { return sideways_; }
    void keepTabInRow() { tabKeepsRow_ = true; }
    void setRows(RowIds rows, int current);
    void showCurrent(int row);
    void goToFirstColumn();
    void showSortedBy(int column, bool ascending);
    void refresh();
    void finishEditing();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int naturalWidth(int column) const;
    int totalNaturalWidth() const;
    void widen(int column, int width);
    void fitColumns();
    QSize sizeFor(int rows) const;

    void travel(bool forward, bool byTab);
    QString keysHint() const;
    bool beginEditing();
    void press(const QModelIndex& index);

    GridBase* grid_ = nullptr;
    GridModel* model_ = nullptr;
    CellPainter* painter_ = nullptr;
    CellEditor* editor_ = nullptr;
    std::vector<int> widths_; ///< what each column needs; spare room is shared out on top
    int visibleRows_ = 12;
    int firstColumn_ = 0; ///< the first that takes the focus
    bool tabKeepsRow_ = false;
    bool sideways_ = false;
    bool following_ = false; ///< the current cell is being moved by the program, not by the user
    QModelIndex pressed_;
    bool pressedCurrent_ = false;
};

} // namespace tiz
