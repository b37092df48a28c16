/*
 * Stacks plain-text labels over the form in use and places one further label beside an input
 * field. Setting or clearing a text goes through display(), which shows or hides its label and has
 * arrange() size, stack and centre those not hidden. The board is a sibling of the area, so both
 * are placed in the coordinates of their common parent. Timers take notices away, and a resize of
 * the area arranges the stack anew.
 */
#include "platform/ui/status_board.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace tiz {
namespace {

constexpr int gap = 8;
constexpr int mostNotices = 6;
constexpr char look[] =
    "QLabel { background: #fff8d6; color: #222; border: 1px solid #c9a93a; border-radius: 4px;"
    "         padding: 8px 12px }";

} // namespace

StatusBoard::StatusBoard(QWidget& area, std::function<const QWidget*()> workingForm)
    : QWidget(area.parentWidget()), area_(area), workingForm_(std::move(workingForm)), pause_(addLabel(this)),
      status_(addLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(look);
    pause_->setStyleSheet("QLabel { border-width: 2px; font-weight: bold }");
    area_.installEventFilter(this);
    hide();
}

QLabel* StatusBoard::addLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // Hidden explicitly, so that showing the parent does not bring up a label without a text.
    label->hide();
    return label;
}

bool StatusBoard::setStatus(const QString& text) {
    if (text == status_->text())
        return false;
    display(*status_, text);
    return true;
}

void StatusBoard::setPause(const QString& text) {
    display(*pause_, text);
}

void StatusBoard::addNotice(const QString& text, double seconds) {
    // A text that is repeated replaces itself, and a flood pushes out the oldest.
    for (QLabel* shown : QList(notices_)) {
        if (shown->text() == text || notices_.size() >= mostNotices) {
            notices_.removeOne(shown);
            delete shown;
        }
    }
    QLabel* label = notices_.emplace_back(addLabel(this));
    display(*label, text);
    // The label is the timer's context, so deleting it early also cancels the timer.
    QTimer::singleShot(qRound(seconds * 1000), label, [this, label] {
        notices_.removeOne(label);
        // Deletion waits for the event loop, so the label can still be passed to display(), which
        // hides it and closes up the stack at once.
        label->deleteLater();
        display(*label, {});
    });
}

void StatusBoard::addNoticeBeside(const QString& text, const QRect& field, double seconds) {
    delete beside_;
    // A child of the main window, since the board is only as large as its stack; the mouse
    // attribute and the look of the board must therefore be set again.
    beside_ = addLabel(parentWidget());
    beside_->setAttribute(Qt::WA_TransparentForMouseEvents);
    beside_->setStyleSheet(look);
    beside_->setText(text);
    fit(*beside_);
    beside_->move(
        besidePlace(QRect(parentWidget()->mapFromGlobal(field.topLeft()), field.size()), beside_->size()));
    beside_->show();
    beside_->raise();
    // Paints at once, even if the caller is slow to return to the event loop.
    beside_->repaint();
    QTimer::singleShot(qRound(seconds * 1000), beside_, &QObject::deleteLater);
}

QStringList StatusBoard::shownTexts() const {
    QStringList texts;
    for (const QLabel* label : QList{pause_, status_} + notices_ + QList<QLabel*>{beside_})
        if (label && !label->isHidden())
            texts << label->text();
    return texts;
}

void StatusBoard::display(QLabel& label, const QString& text) {
    label.setText(text);
    label.setVisible(!text.isEmpty());
    arrange();
}

void StatusBoard::arrange() {
    QSize whole(0, 0);
    QList<QLabel*> shown = QList{pause_, status_} + notices_;
    // Tests isHidden(), since isVisible() is false for every label while the board itself is
    // hidden.
    shown.removeIf([](const QLabel* label) { return label->isHidden(); });
    for (QLabel* label : shown) {
        fit(*label);
        whole = {std::max(whole.width(), label->width()), whole.height() + label->height() + gap};
    }
    // Takes off the gap after the last label. Labels of 100x30 and 200x40 give 200x78 and go to
    // (50, 0) and (0, 38).
    whole.rheight() -= gap;
    int top = 0;
    for (QLabel* label : shown) {
        label->move((whole.width() - label->width()) / 2, top);
        top += label->height() + gap;
    }
    QRect place({}, whole);
    place.moveCenter(target().center());
    const QRect room = area_.geometry() - QMargins(gap, gap, gap, gap);
    // std::clamp needs an upper limit no lower than the lower one; with the max, a stack too large
    // for the room starts at its left or top edge.
    place.moveLeft(
        std::clamp(place.left(), room.left(), std::max(room.left(), room.right() - whole.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() - whole.height())));
    setGeometry(place);
    setVisible(!shown.isEmpty());
    raise();
}

/// Below the field, or above it where there is no room below, within the form; a form too low for either
/// has it below all the same, so that it never hides the field.
QPoint StatusBoard::besidePlace(const QRect& field, const QSize& size) const {
    const QRect form = target();
    const QRect area = area_.geometry();
    const int below = field.bottom() + 1;
    const int above = field.top() - size.height();
    const auto fits = [&](const QRect& room, int top) {
        return top >= room.top() && top + size.height() <= room.bottom() + 1;
    };
    // For a form from 100 to 299, a field from 270 to 289 and a label 30 high, below would end at
    // 320, past 300, so the label goes above, at 240.
    const int top = fits(form, below) || (!fits(form, above) && fits(area, below)) ? below : above;
    const int left =
        std::clamp(field.left(), form.left(), std::max(form.left(), form.right() + 1 - size.width()));
    return {std::max(area.left(), std::min(left, area.right() + 1 - size.width())), top};
}

void StatusBoard::fit(QLabel& label) const {
    // Wrapping goes off first, so that sizeHint() gives the width of the unwrapped text. In an
    // area 400 wide, a label of 500 is then wrapped to 384.
    label.setWordWrap(false);
    label.resize(label.sizeHint());
    if (const int room = area_.width() - 2 * gap; label.width() > room) {
        label.setWordWrap(true);
        label.resize(room, label.heightForWidth(room));
    }
}

/// Where the user works, in the coordinates of the main window.
QRect StatusBoard::target() const {
    const QWidget* form = workingForm_ ? workingForm_() : nullptr;
    if (!form || !form->isVisible())
        return area_.geometry();
    // mapTo() needs the form to lie inside the main window.
    return {form->mapTo(parentWidget(), QPoint(0, 0)), form->size()};
}

bool StatusBoard::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        arrange();
    return false;
}

} // namespace tiz
