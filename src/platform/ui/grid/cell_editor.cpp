#include "platform/ui/grid/cell_editor.h"

#include "platform/ui/keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tiz {

CellEditor::CellEditor(QWidget& viewport, const QRect& place, RowId row, const ColumnRules& column,
                       const QStringList& choices, const QString& text, std::function<void(QKeyEvent*)> done,
                       std::function<void(const QString&)> refused)
    : row_(row), column_(column), done_(std::move(done)), refused_(std::move(refused)), shown_(text) {
    if (column.isList())
        makeList(viewport, choices, text);
    else
        box_ = edit_ = new QLineEdit(&viewport);
    if (edit_) {
        column.maskOf(row).applyTo(*edit_, column.sample, refused_);
        Mask::showIn(*edit_, text);
        edit_->selectAll();
        connect(edit_, &QLineEdit::textEdited, this, [this] { touched_ = true; });
    }
    setParent(box_);
    box_->setGeometry(place);
    if (list_) { // wider than its cell if its entries need it, but with its arrow in sight
        const int width = std::max(place.width(), list_->sizeHint().width());
        list_->setGeometry(std::max(0, std::min(place.x(), viewport.width() - width)), place.y(), width,
                           place.height());
    }
    box_->show();
    box_->setFocus();
    box_->installEventFilter(this);
}

void CellEditor::makeList(QWidget& viewport, const QStringList& choices, const QString& text) {
    box_ = list_ = new QComboBox(&viewport);
    list_->addItems(choices);
    list_->setEditable(column_.kind == ColumnRules::Kind::FreeList);
    list_->setInsertPolicy(QComboBox::NoInsert);
    if (column_.visibleItems > 0)
        list_->setMaxVisibleItems(column_.visibleItems);
    list_->setCurrentIndex(list_->findText(text));
    edit_ = list_->lineEdit();
    if (edit_)
        list_->setCompleter(nullptr);
    connect(list_, &QComboBox::activated, this, [this] {
        touched_ = true;
        done_(nullptr);
    });
}

void CellEditor::type(QKeyEvent& key) {
    if (edit_)
        QCoreApplication::sendEvent(edit_, &key);
    else
        dropDown();
}

void CellEditor::dropDown() {
    if (list_)
        list_->showPopup();
}

QVariant CellEditor::value() const {
    if (!touched_)
        return {};
    if (edit_ && !Mask::fits(*edit_)) { // what is left of a stored value that did not fit
        if (edit_->text() != shown_)
            refused_(column_.maskOf(row_).takes(column_.sample));
        return {};
    }
    if (edit_)
        return Mask::read(edit_->text(), column_.sample);
    return column_.holdsPosition() ? QVariant(list_->currentIndex() + 1) : QVariant(list_->currentText());
}

void CellEditor::dismiss() {
    box_->removeEventFilter(this);
    if (box_->window()->focusWidget() == box_)
        box_->parentWidget()->setFocus();
    box_->hide();
    box_->deleteLater();
}

bool CellEditor::leavesCell(int key) const {
    const bool vertical =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    return vertical || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}

bool CellEditor::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (leavesCell(key->key()) && !key->modifiers().testFlag(Qt::AltModifier)) {
            done_(key);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const bool droppedDown = list_ && list_->view()->isVisible();
        if (!droppedDown && !isPassing(static_cast<QFocusEvent&>(*event)))
            done_(nullptr);
    }
    return false;
}

} // namespace tiz
