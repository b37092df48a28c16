/*
 * Sizes the columns of a table and turns keys and clicks into calls on its grid object. attach()
 * must come first, since the other methods work through the pointers it sets; refresh() then
 * measures the columns into widths_, from which fitting and the size hints work. Input either
 * moves the current cell, whose row currentChanged() reports, or reaches beginEditing() or
 * press(), and finishEditing() hands the entry over. Moves made by setRows(), showCurrent() and
 * refresh() run under following_, so that they are not reported as the user's choice.
 */
#include "platform/ui/grid/grid_view.h"

#include "platform/base/user.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid/cell_editor.h"
#include "platform/ui/grid/cell_painter.h"
#include "platform/ui/grid/grid_base.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/keys.h"
#include "platform/ui/look.h"
#include "platform/ui/shell.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tiz {
namespace {

using Kind = ColumnRules::Kind;

constexpr int rowPadding = 6;
constexpr int headingPadding = 12;
constexpr int sortMarkWidth = 10;
constexpr int markerWidth = 18;
constexpr int sampledRows = 50;
constexpr int leastDigits = 4;
constexpr int usualTextDigits = 14;
constexpr int longestTextDigits = 60; ///< a text longer than this is cut
constexpr int leastRows = 3;
constexpr int leastWidth = 240;

bool isPressed(const ColumnRules& column) {
    return column.kind == Kind::CheckBox || column.kind == Kind::Button;
}

bool startsTyping(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
           (!key.text().isEmpty() && key.text().front().isPrint());
}

} // namespace

void GridView::attach(GridBase& grid, GridModel& model) {
    grid_ = &grid;
    model_ = &model;
    painter_ = new CellPainter(*this, model, [this](int column, int width) { widen(column, width); });
    setModel(model_);
    setItemDelegate(painter_);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setMouseTracking(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    verticalHeader()->setFixedWidth(markerWidth);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(markerWidth);
    // QTableView ties these two signals to selecting a column, which would also move the current
    // cell; a click is only to call headingClicked().
    horizontalHeader()->disconnect(SIGNAL(sectionPressed(int)));
    horizontalHeader()->disconnect(SIGNAL(sectionEntered(int)));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { grid_->headingClicked(column); });
}

// The flag is set before the model changes, since Qt may move the current cell itself when rows
// go. The rollback in showCurrent() restores true, not false.
void GridView::setRows(RowIds rows, int current) {
    const QScopedValueRollback following(following_, true);
    model_->setRows(std::move(rows));
    showCurrent(current);
}

void GridView::showCurrent(int row) {
    const QScopedValueRollback following(following_, true);
    model_->setMarkedRow(row);
    // Keeps the column. Without a current cell column() is -1, so the first focusable column is
    // taken; a row of -1 gives an invalid index, which leaves no cell current.
    const QModelIndex wanted = model_->index(row, std::max(currentIndex().column(), firstColumn_));
    if (wanted != currentIndex()) {
        executeDelayedItemsLayout();
        updateGeometries(); // so that a row just added can be scrolled to
        setCurrentIndex(wanted);
    }
}

void GridView::goToFirstColumn() {
    setCurrentIndex(currentIndex().siblingAtColumn(firstColumn_));
}

void GridView::showSortedBy(int column, bool ascending) {
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void GridView::refresh() {
    const QScopedValueRollback following(following_, true);
    bool rearranged = model_->takeNewColumns();
    painter_->alignDecimals(sampledRows);
    for (int column = 0; column < model_->columnCount(); ++column) {
        // New columns come at the end, so widths_ grows just when the loop reaches its size.
        // Earlier columns keep their widths, including what widen() added.
        if (column == int(widths_.size()))
            widths_.push_back(naturalWidth(column));
        const Condition& visible = model_->rules(column).visible;
        if (const bool hidden = visible && !visible(); hidden != isColumnHidden(column)) {
            setColumnHidden(column, hidden);
            rearranged = true;
        }
    }
    if (rearranged) {
        showCurrent(grid_->position_);
        fitColumns();
        updateGeometry();
    }
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

// Widths

void GridView::setFontSize(int points) {
    QFont resized = font();
    resized.setPointSize(points);
    setFont(resized);
    horizontalHeader()->setFont(resized);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    // Both fonts must be set by now, since naturalWidth() uses their metrics. Measuring afresh
    // also drops what widen() had added.
    for (int column = 0; column < int(widths_.size()); ++column)
        widths_[column] = naturalWidth(column);
    fitColumns();
    updateGeometry();
}

/// What the column needs to show its heading and every cell whole. A width given in digits is the least.
int GridView::naturalWidth(int index) const {
    const ColumnRules& column = model_->rules(index);
    const int heading = horizontalHeader()->fontMetrics().size(0, column.heading()).width() + headingPadding +
                        (column.sortable ? sortMarkWidth : 0);
    const bool text = isText(column.sample) && column.kind == Kind::Typed;
    // With digits 7 pixels wide, a declared width of 10 gives 70 + 12 = 82, a typed text without
    // one 14 * 7 + 6 = 104, any other column 4 * 7 + 6 = 34.
    const int least = column.width > 0
                          ? digitsWidth(*this, column.width) + headingPadding
                          : digitsWidth(*this, text ? usualTextDigits : leastDigits) + rowPadding;
    // Numbers that were not sampled widen their column when they are painted; texts are all measured, so
    // that the column does not grow under the user's eyes as the grid scrolls.
    const int rows = text ? model_->rowCount() : std::min(model_->rowCount(), sampledRows);
    int content = 0;
    for (int row = 0; row < rows; ++row)
        content = std::max(content, painter_->widthOf(model_->index(row, index)));
    if (column.isList())
        content += style()->pixelMetric(QStyle::PM_ScrollBarExtent); // the arrow of its list
    // Only the content is capped: at 7 pixels a digit a cell of 600 counts as 420, but a wider
    // heading still wins. The result is above zero even without rows, on which the division in
    // fitColumns() relies.
    return std::max({heading, least, std::min(content, digitsWidth(*this, longestTextDigits))});
}

int GridView::totalNaturalWidth() const {
    int total = 0;
    for (int column = 0; column < int(widths_.size()); ++column)
        total += isColumnHidden(column) ? 0 : widths_[column];
    return total;
}

// The painter calls this, so widths_ must already hold the column. The need is stored at once, so
// that other cells asking for no more return early; only the layout waits.
void GridView::widen(int column, int wanted) {
    const int width = std::min(wanted, digitsWidth(*this, longestTextDigits));
    if (width <= widths_[column])
        return;
    widths_[column] = width;
    QTimer::singleShot(0, this, [this] { // not in the middle of painting
        fitColumns();
        updateGeometry();
        grid_->form().frame().fit(); // room for the wider column
    });
}

/// Shares out the spare room in proportion to the columns' needs.
void GridView::fitColumns() {
    int needed = totalNaturalWidth();
    int spare = std::max(0, viewport()->width() - needed);
    for (int column = 0; column < int(widths_.size()); ++column) {
        if (isColumnHidden(column))
            continue;
        // Each column takes its part of what is left, so rounding losses pass on to the last.
        // Needs of 30, 30 and 30 in 100 pixels get 10 * 30 / 90 = 3, 7 * 30 / 60 = 3 and 4 * 30 /
        // 30 = 4: widths 33, 33 and 34.
        const int share = spare * widths_[column] / needed;
        setColumnWidth(column, widths_[column] + share);
        spare -= share;
        needed -= widths_[column];
    }
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The size is the viewport's, so a vertical scroll bar that appears leads here too.
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

QSize GridView::sizeFor(int rows) const {
    const int marker = verticalHeader()->isHidden() ? 0 : markerWidth;
    const int headings = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    // The scroll bar is counted even while hidden, so that its appearance does not take width from
    // the columns.
    return {marker + totalNaturalWidth() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            headings + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

QSize GridView::sizeHint() const {
    return sizeFor(visibleRows_);
}

QSize GridView::minimumSizeHint() const {
    // A grid needing 180 pixels may not go below 180; one needing 600 may shrink to 240.
    const QSize size = sizeFor(std::min(visibleRows_, leastRows));
    return {std::min(size.width(), leastWidth), size.height()};
}

// Editing

bool GridView::beginEditing() {
    const QModelIndex index = currentIndex();
    if (!index.isValid() || editor_)
        return false;
    const ColumnRules& column = model_->rules(index.column());
    if (isPressed(column) || !grid_->canEdit(model_->idAt(index), column))
        return false;
    QStringList choices;
    if (column.isList()) // as an action, since reading their table may fault
        grid_->form().shell().run([&] { choices = column.choices.get(); });
    // The action that fetched the choices may have moved the current cell or hidden the grid; the
    // editor would then open over the wrong place.
    if (index != currentIndex() || !isVisible())
        return false;
    // Scrolling comes first, since it would move the cell away from a rectangle taken earlier.
    scrollTo(index);
    const QRect cell = visualRect(index);
    editor_ = new CellEditor(
        *viewport(), cell, model_->idAt(index), column, choices, index.data().toString(),
        [this](QKeyEvent* key) {
            // The editor must be gone before the key is sent on, or keyPressEvent() would drop it
            // because editor_ is still set.
            finishEditing();
            if (key)
                QCoreApplication::sendEvent(this, key);
        },
        [this, cell](const QString& takes) {
            grid_->form().user().noticeBeside(takes, onScreen(*viewport(), cell));
        });
    return true;
}

void GridView::finishEditing() {
    // Cleared first, so that a call arriving while this one runs finds nothing to do.
    CellEditor* editor = std::exchange(editor_, nullptr);
    if (!editor)
        return;
    // Read before the editor is dismissed; an invalid value is not entered. Row and column come
    // from the editor, as the current cell may have moved, so the object must outlive dismiss().
    const QVariant value = editor->value();
    editor->dismiss();
    if (value.isValid())
        grid_->cellEntered(editor->row(), editor->column(), value);
}

/// Ticks a check cell, presses a button cell, or clicks any other.
void GridView::press(const QModelIndex& index) {
    const RowId id = model_->idAt(index);
    const ColumnRules& column = model_->rules(index.column());
    // Only a cell with a check state is valid here: a checked one enters false, any other state
    // true. The click is reported afterwards as well.
    if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid())
        grid_->cellEntered(id, column, tick.toInt() != Qt::Checked);
    grid_->cellClicked(id, column);
}

// Keys and mouse

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (!following_ && current.isValid() && current.row() != previous.row())
        grid_->rowChosen(model_->idAt(current));
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    // Stepping back into a skipped column goes on to the row above: with one of four columns
    // skipped, row 2 column 1 leads to row 1 column 3. In row 0 the clamp below gives the same
    // cell again.
    if (action == MovePrevious && to.column() < firstColumn_ && to.row() > 0)
        return model_->index(to.row() - 1, model_->columnCount() - 1);
    return to.siblingAtColumn(std::max(to.column(), firstColumn_));
}

void GridView::travel(bool forward, bool byTab) {
    const QModelIndex from = currentIndex();
    const QModelIndex to = moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier);
    const bool inReach = !(byTab && tabKeepsRow_) || to.row() == from.row();
    // Qt wraps from the last cell to the first and back; the comparison, by row and then column,
    // refuses that. Tab then leaves the grid, while Enter stays. With tabKeepsRow_ the row's end
    // stops Tab too.
    if (to.isValid() && inReach && (forward ? from < to : to < from))
        setCurrentIndex(to);
    else if (byTab)
        QWidget::focusNextPrevChild(forward);
}

bool GridView::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QTableView::event(event);
    const auto& key = static_cast<QKeyEvent&>(*event);
    // Taken here because QWidget::event() would use Tab to move the focus before keyPressEvent()
    // is reached.
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return QTableView::event(event);
    const bool forward = !key.modifiers().testFlag(Qt::ShiftModifier) && key.key() == Qt::Key_Tab;
    if (key.modifiers().testFlag(Qt::ControlModifier))
        QWidget::focusNextPrevChild(forward);
    else
        travel(forward, true);
    event->accept();
    return true;
}

QString GridView::keysHint() const {
    const QString leaving = "Ctrl+Tab — перейти из таблицы к следующему элементу окна";
    for (int column = 0; column < model_->columnCount(); ++column)
        if (model_->rules(column).sortable)
            return leaving + ", Ctrl+Пробел — сортировать по столбцу";
    return leaving;
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    showInStatusLine(*this, keysHint());
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (!isAncestorOf(window()->focusWidget())) // not into the box over a cell
        showInStatusLine(*this, {});
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex index = currentIndex();
    // Accepted in advance, so that a key without effect here does not go on to the parent widget.
    event->accept();
    if (editor_ || !index.isValid()) // a key that the editor has refused
        return;
    // The order matters: Space is printable and would pass startsTyping(), so the cells that it
    // presses are tested before.
    if (isEnter(*event)) {
        travel(true, false);
    } else if (event->keyCombination() == (Qt::ControlModifier | Qt::Key_Space)) {
        grid_->headingClicked(index.column());
    } else if (event->key() == Qt::Key_Space && isPressed(model_->rules(index.column()))) {
        press(index);
    } else if (event->key() == Qt::Key_F2) {
        if (beginEditing())
            editor_->dropDown();
    } else if (!startsTyping(*event)) {
        QTableView::keyPressEvent(event);
    } else if (beginEditing()) {
        editor_->type(*event);
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // Ending the edit may change the rows, so the cell is looked up afterwards. Whether it was
    // current must be noted before the base class makes it so.
    finishEditing();
    pressed_ = indexAt(event->pos());
    pressedCurrent_ = pressed_ == currentIndex();
    QTableView::mousePressEvent(event);
    if (currentIndex().column() < firstColumn_)
        showCurrent(currentIndex().row());
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Press and release must hit the same cell. pressed_ is emptied, so the release after a double
    // click that opened an editor does nothing.
    if (std::exchange(pressed_, {}) != index || !index.isValid() || event->button() != Qt::LeftButton)
        return;
    const ColumnRules& column = model_->rules(index.column());
    // A list opens if its cell was current before the press. Otherwise, or when editing is
    // refused, the click goes to press(); a check cell must be hit in its box.
    if (column.isList() && pressedCurrent_ && beginEditing())
        editor_->dropDown();
    else if (column.kind != Kind::CheckBox ||
             CellPainter::checkBoxIn(visualRect(index)).contains(event->pos()))
        press(index);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // The second of two quick clicks on a check or button cell is a press of its own, so both take
    // effect.
    if (index != currentIndex() || !index.isValid() || isPressed(model_->rules(index.column())))
        mousePressEvent(event);
    else if (beginEditing())
        editor_->dropDown();
}

} // namespace tiz
