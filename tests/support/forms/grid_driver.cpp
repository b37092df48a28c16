/*
 * Reads and works one grid by row number, counted from 0, and by column name or heading. Reading
 * goes through cell() to the roles of the model and leaves the window alone. Acting goes through
 * reach(), which brings the form, the focus and the cell into place before a mouse or key event is
 * sent. Bad rows, unknown columns and grids out of use end in Driver::fail().
 */
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/shell.h"
#include "platform/ui/window_stack.h"
#include "support/forms/driver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>

namespace tiz {

int GridDriver::rowCount() const {
    return view_.cells().rowCount();
}

int GridDriver::currentRow() const {
    return view_.currentIndex().row();
}

// Hidden columns are never found, and the first match wins. The internal name must match exactly,
// while headings are compared with their white space simplified, so one broken over two lines as
// "Date\nfrom" is found as "Date from".
int GridDriver::columnAt(const QString& column) const {
    for (int index = 0; index < view_.cells().columnCount(); ++index) {
        const ColumnRules& rules = view_.cells().rules(index);
        if (!view_.isColumnHidden(index) &&
            (rules.name == column || rules.heading().simplified() == column.simplified()))
            return index;
    }
    driver_.fail("The grid has no column " + column + " among: " + headings().join(" | "));
}

// Also stops the -1 that currentRow() gives when no cell is current.
QModelIndex GridDriver::cell(int row, const QString& column) const {
    if (row < 0 || row >= rowCount())
        driver_.fail(QString("The grid has no row %1 among its %2").arg(row).arg(rowCount()));
    return view_.cells().index(row, columnAt(column));
}

// A cell with a check state reads as "1" or "0" whatever its text; a partly checked one counts as
// "0".
QString GridDriver::text(int row, const QString& column) const {
    const QModelIndex index = cell(row, column);
    if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid())
        return tick.toInt() == Qt::Checked ? "1" : "0";
    return index.data().toString();
}

QStringList GridDriver::texts(const QString& column) const {
    QStringList shown;
    for (int row = 0; row < rowCount(); ++row)
        shown << text(row, column);
    return shown;
}

QStringList GridDriver::headings() const {
    QStringList shown;
    for (int index = 0; index < view_.cells().columnCount(); ++index)
        if (!view_.isColumnHidden(index))
            shown << view_.cells().rules(index).heading();
    return shown;
}

// A cell for which the model gives no colour yields an invalid QColor, not black.
QColor GridDriver::colour(int row, const QString& column) const {
    return cell(row, column).data(Qt::ForegroundRole).value<QColor>();
}

QColor GridDriver::background(int row, const QString& column) const {
    return cell(row, column).data(Qt::BackgroundRole).value<QColor>();
}

/// Activates the grid's form and scrolls to the cell; gives its centre.
QPoint GridDriver::reach(const QModelIndex& index) {
    if (!view_.isEnabled() || !view_.isVisible())
        driver_.fail("The grid is disabled or hidden");
    // The order matters: activating may click on the frame, so the focus is set after it, and the
    // rectangle is taken only after scrolling, since before that the cell may lie outside the
    // viewport.
    driver_.window(driver_.shell().windows().formAround(view_)->windowName()).activate();
    view_.setFocus();
    view_.scrollTo(index);
    return view_.visualRect(index).center();
}

// Makes the cell current without a mouse click, so nothing that reacts to clicks is set off.
void GridDriver::goTo(const QModelIndex& index) {
    reach(index);
    view_.setCurrentIndex(index);
    driver_.settle();
}

void GridDriver::select(int row) {
    goTo(cell(row, headings().front()));
}

void GridDriver::click(int row, const QString& column) {
    // Item views take the mouse on their viewport, and the point from reach() is in its
    // coordinates.
    QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, reach(cell(row, column)));
    driver_.settle();
}

void GridDriver::doubleClick(int row, const QString& column) {
    goTo(cell(row, column));
    // The cell is reached a second time because the events handled in goTo() may have scrolled or
    // resized the grid.
    QTest::mouseDClick(view_.viewport(), Qt::LeftButton, {}, reach(cell(row, column)));
    driver_.settle();
}

void GridDriver::clickHeading(const QString& column) {
    const int index = columnAt(column);
    // Called only to activate the form and scroll the column into view; its point belongs to a
    // cell. The heading's own is worked out below: a section that starts at 120 and is 80 wide is
    // clicked at x = 160.
    reach(view_.cells().index(currentRow(), index));
    const QHeaderView& header = *view_.horizontalHeader();
    const QPoint centre(header.sectionViewportPosition(index) + header.sectionSize(index) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, centre);
    driver_.settle();
}

// Leaves the editing unfinished; enter() is the one that completes it. The keys go to whatever has
// the focus, so goTo() must come first.
void GridDriver::type(int row, const QString& column, const QString& text) {
    goTo(cell(row, column));
    driver_.key("Backspace");
    driver_.type(text);
}

void GridDriver::enter(int row, const QString& column, const QString& text) {
    const bool picked = view_.cells().rules(columnAt(column)).kind == ColumnRules::Kind::List;
    // For a list column only the Backspace is sent, and the entry is then chosen in the combo box
    // that has the focus.
    type(row, column, picked ? QString() : text);
    if (auto* list = qobject_cast<QComboBox*>(view_.focusWidget()); list && picked) {
        list->hidePopup();
        if (list->findText(text) < 0)
            driver_.fail("The list of " + column + " has no entry " + text);
        list->setCurrentIndex(list->findText(text));
        // Choosing from code does not emit activated(), so it is done here as for a user's choice.
        emit list->activated(list->currentIndex());
    }
    view_.finishEditing();
    driver_.settle();
}

} // namespace tiz
