/*
 * Runs a child window inside the workspace: its title bar, scrolling body, size and place, and the
 * keyboard's path through its controls. place() records the wish in `anchor_` and `wanted_`, and
 * fit() turns it into a geometry, again whenever the workspace is resized or the body's layout
 * changes. Dragging the title bar or the size grip clears `anchor_`, after which the frame stays
 * where the user put it, within limits. Focus centres on `lastFocus_`, which follows the
 * application's focus changes, so that an activated frame can return to the control last used.
 * Content must be set before place() measures it.
 */
#include "platform/ui/frame.h"

#include "platform/ui/drop_shadow.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tiz {
namespace {

constexpr int titleHeight = 24;
constexpr int bodyMargin = 8;
constexpr int outerMargin = 6; ///< between a form and the edges of the workspace
constexpr int gripSide = 14;
constexpr int graspablePart = 80; ///< pixels of the title bar that cannot be dragged out of sight
constexpr QRgb activeTitle = 0x2f6db3;
constexpr QRgb inactiveTitle = 0x8794a6;

/// Lets content with wrapped text shrink below its preferred height before scroll bars appear.
class BodyLayout : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    // The content's own layout still knows its height for a width; place() and leastHeightAt() ask
    // there instead.
    bool hasHeightForWidth() const override { return false; }
};

// Declared ahead because the two overloads call each other.
void collectTabStops(QWidget& widget, QWidgetList& stops);

void collectTabStops(const QLayout& layout, QWidgetList& stops) {
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            collectTabStops(*widget, stops);
        else if (const QLayout* inner = layout.itemAt(i)->layout())
            collectTabStops(*inner, stops);
    }
}

/// Walks the layouts, so that the order is the reading order whatever order the controls were made in.
void collectTabStops(QWidget& widget, QWidgetList& stops) {
    // isHidden() tells of the widget's own state, so the walk also works while the frame is not on
    // screen. A hidden or disabled container takes everything inside it out of the order.
    if (widget.isHidden() || !widget.isEnabled())
        return;
    // Only the current page is walked, with the tab bar as the stop after it. The tab widget must
    // have at least one page.
    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        collectTabStops(*pages->currentWidget(), stops);
        stops << pages->tabBar();
    } else if (widget.focusPolicy() & Qt::TabFocus) {
        // A widget that takes Tab is one stop and is not searched further, so the editor inside a
        // spin box is not listed as well. Read-only typed fields drop out here, as they have only
        // ClickFocus.
        stops << &widget;
    } else if (widget.layout()) {
        collectTabStops(*widget.layout(), stops);
    }
}

QWidgetList tabStops(QWidget& body) {
    QWidgetList stops;
    collectTabStops(*body.layout(), stops);
    return stops;
}

/// As by Tab. Qt does not select a field's text while a message box that has just closed is still active.
void enter(QWidget& widget) {
    widget.setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && !edit->hasFocus() && !edit->isReadOnly())
        edit->selectAll();
}

} // namespace

// makeTitleBar() runs among the initialisers and assigns `title_`. This works because `title_` is
// declared before `titleBar_`; declared after it, its own initialiser would reset it to null.
Frame::Frame(QWidget& workspace, const Action& onCloseBox, Action beforeTravel)
    : QFrame(&workspace, Qt::SubWindow), titleBar_(makeTitleBar(onCloseBox)), scroller_(new QScrollArea),
      body_(new QWidget), grip_(new QSizeGrip(this)), beforeTravel_(std::move(beforeTravel)) {
    // A child that was never hidden explicitly would appear together with its parent.
    hide();
    new DropShadow(*this);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    (new BodyLayout(body_))->setContentsMargins(bodyMargin, bodyMargin, bodyMargin, bodyMargin);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(body_);
    body_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    layout->addWidget(scroller_);
    workspace.installEventFilter(this);
    // When the whole application loses the focus, `now` is null and isAncestorOf() answers false,
    // so the last control is remembered.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isAncestorOf(now))
            lastFocus_ = now;
    });
    setActive(false);
}

QWidget* Frame::makeTitleBar(const Action& onCloseBox) {
    auto* bar = new QWidget;
    bar->setFixedHeight(titleHeight);
    bar->setAutoFillBackground(true);
    bar->installEventFilter(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(bodyMargin, 0, 2, 0);

    title_ = new QLabel;
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet("color: white; font-weight: bold");
    // An ignored width keeps a long title from forcing the frame wide; place() allows for the
    // title itself.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(title_, 1);
    if (onCloseBox) {
        auto* closeBox = new QToolButton;
        closeBox->setObjectName("closeBox");
        closeBox->setText("×");
        // Without this a click on the close box would take the focus away from the control being
        // used.
        closeBox->setFocusPolicy(Qt::NoFocus);
        closeBox->setFixedSize(titleHeight, titleHeight - 4);
        closeBox->setStyleSheet("QToolButton { color: white; border: none; font-size: 18px }"
                                "QToolButton:disabled { color: rgba(255, 255, 255, 80) }"
                                "QToolButton:hover { background: #c9403a }");
        connect(closeBox, &QToolButton::clicked, this, onCloseBox);
        layout->addWidget(closeBox);
    }
    return bar;
}

void Frame::enableCloseBox(bool enabled) {
    // A frame made without a close action has no button, and the call then does nothing.
    if (auto* closeBox = titleBar_->findChild<QToolButton*>())
        closeBox->setEnabled(enabled);
}

QString Frame::title() const {
    return title_->text();
}

void Frame::setTitle(const QString& title) {
    title_->setText(title);
}

void Frame::setContent(QWidget& content) {
    body_->layout()->addWidget(&content);
}

// With a border of 1 pixel, content of 300 by 200 needs 302 by 226: two borders each way and 24
// for the title bar. The body's margins are part of its own size hint and are not added here.
QSize Frame::around(QSize content) const {
    return content + QSize(2 * frameWidth(), 2 * frameWidth() + titleHeight);
}

void Frame::place(Qt::Alignment where, QSize wanted) {
    // Two title heights beyond the text leave room for the close box and margins: a title 150 wide
    // asks for 198.
    const int titleWidth = title_->sizeHint().width() + 2 * titleHeight;
    QSize content = body_->sizeHint().expandedTo({titleWidth, 0});
    // Wrapped content is measured at the width it will really get: a body 416 wide leaves it 400,
    // and the 16 pixels of margin are added back to the height.
    if (const QWidget* inner = body_->layout()->isEmpty() ? nullptr : body_->layout()->itemAt(0)->widget();
        inner && inner->hasHeightForWidth())
        content.setHeight(inner->heightForWidth(content.width() - 2 * bodyMargin) + 2 * bodyMargin);
    anchor_ = where;
    wanted_ = around(content).expandedTo(wanted);
    // The starting point from which fit() recognises that the content has begun to ask for more
    // width.
    preferredWidth_ = around(body_->sizeHint()).width();
    // The grip appears only if something in the body can use more height.
    grip_->setVisible(!maximized_ && body_->layout()->expandingDirections().testFlag(Qt::Vertical));
    fit();
}

// Only sets the state; the frame takes the new size at the next fit().
void Frame::maximize() {
    maximized_ = true;
    body_->layout()->setContentsMargins({});
}

void Frame::fit() {
    if (maximized_)
        return setGeometry(parentWidget()->rect());
    const QRect room = parentWidget()->rect() - (QMargins() + outerMargin);
    // In this function `wanted_` only grows; giving room back is left to shrinkToContent().
    wanted_ = wanted_.expandedTo(around(body_->minimumSizeHint()));
    // Content that asks for more width than before gets it, so that a grid whose columns have widened keeps
    // them all in sight; a width that the user has chosen stays while the content asks for no more.
    if (const int preferred = around(body_->sizeHint()).width(); preferred > preferredWidth_) {
        // If the content asked for 400, the user chose 500 and the content now asks for 450, the
        // width stays 500 and 450 becomes the new mark. A later request for 520 would widen the
        // frame.
        wanted_.setWidth(std::max(wanted_.width(), preferred));
        preferredWidth_ = preferred;
    }
    // The width must be final by now, as the height of wrapped text depends on it. `wanted_`
    // itself is not cut to the room, so the frame regains its size when the workspace grows again.
    wanted_.setHeight(std::max(wanted_.height(), leastHeightAt(wanted_.width())));
    const QSize size = wanted_.boundedTo(room.size());
    // Where the room is too low, wrapped text scrolls with the rest rather than squeezing the controls.
    const bool cramped = size.height() < wanted_.height();
    // A minimum height makes the scroll area scroll instead of squeezing the body. It is taken at
    // the width really granted, less the title bar and borders that the body does not include;
    // zero lifts it again.
    body_->setMinimumHeight(cramped ? std::max(0, leastHeightAt(size.width()) - around({}).height()) : 0);
    if (anchor_)
        return setGeometry(QStyle::alignedRect(Qt::LeftToRight, anchor_, size, room));
    // A frame 300 wide in a room 1000 wide may have x from -220 to 920, which keeps 80 pixels of
    // its title bar within reach. The top may not go above the workspace.
    setGeometry({{std::max(graspablePart - size.width(), std::min(x(), room.width() - graspablePart)),
                  std::max(0, std::min(y(), room.height() - titleHeight))},
                 size});
}

/// Wrapped text needs more lines than its minimum size tells.
int Frame::leastHeightAt(int width) const {
    // Zero means that no wrapped text is involved, and then changes nothing in the callers'
    // maximum. Otherwise the layout is asked at the width inside borders and margins, and both are
    // added back to its answer.
    const QLayoutItem* content = body_->layout()->itemAt(0);
    const QLayout* layout = content ? content->widget()->layout() : nullptr;
    if (!layout || !layout->hasHeightForWidth())
        return 0;
    const QSize border = around({2 * bodyMargin, 2 * bodyMargin});
    return layout->minimumHeightForWidth(width - border.width()) + border.height();
}

void Frame::shrinkToContent() {
    for (QWidget* inner : body_->findChildren<QWidget*>())
        inner->updateGeometry(); // the layouts would forget their old sizes only in the event loop
    // An empty wish leaves the content's own size to decide, and passing on `anchor_` lets a
    // dragged frame stay where it is.
    place(anchor_, {});
}

bool Frame::showsWholeContent() const {
    const QSize needed = around(body_->minimumSizeHint());
    return needed.width() <= width() && needed.height() <= height();
}

void Frame::setActive(bool active) {
    active_ = active;
    QPalette colours = titleBar_->palette();
    colours.setColor(QPalette::Window, active ? activeTitle : inactiveTitle);
    titleBar_->setPalette(colours);
    update();
    if (active)
        restoreFocus();
}

void Frame::focusOn(QWidget& widget) {
    lastFocus_ = &widget;
    // An explicit choice outranks a control that was still waiting to be enabled.
    awaitedFocus_ = nullptr;
    if (active_)
        enter(widget);
}

void Frame::restoreFocus() {
    const bool shown = lastFocus_ && lastFocus_->isVisibleTo(this);
    awaitedFocus_ = shown && !lastFocus_->isEnabled() ? lastFocus_ : nullptr;
    QWidget* target = shown && !awaitedFocus_ ? lastFocus_.data() : tabStops(*body_).value(0, this);
    enter(*target);
}

void Frame::controlsRefreshed() {
    fit();
    if (QWidget* awaited = std::exchange(awaitedFocus_, nullptr); awaited && awaited->isEnabled())
        focusOn(*awaited);
}

bool Frame::focusNextPrevChild(bool next) {
    beforeTravel_(); // the stored value may show or enable the next control
    const QWidgetList stops = tabStops(*body_);
    // Returning true tells Qt that the move is dealt with, so the focus does not wander out of the
    // frame.
    if (stops.isEmpty() || !active_)
        return true;
    const QWidget* focus = window()->focusWidget();
    // isAncestorOf() is also true of the widget itself, so a stop matches whether it or something
    // inside it has the focus.
    const auto holdsFocus = [&](const QWidget* stop) { return stop->isAncestorOf(focus); };
    const qsizetype at = std::ranges::find_if(stops, holdsFocus) - stops.begin();
    // Adding size - 1 steps back without going negative: with 4 stops, back from 0 gives 3 % 4 =
    // 3, and forward from 3 gives 4 % 4 = 0. If no stop holds the focus, travel starts at the
    // first one in either direction.
    const qsizetype to = at == stops.size() ? 0 : (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Frame::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event))
        focusNextPrevChild(true);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(active_ ? activeTitle : inactiveTitle));
    // A one-pixel pen draws its right and bottom lines just beyond the rectangle's size, hence the
    // -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Frame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The grip is in no layout, so it is placed by hand and raised above the scroll area.
    grip_->setGeometry(width() - gripSide - 1, height() - gripSide - 1, gripSide, gripSide);
    grip_->raise();
    // Tells the user's resizing from that done by fit(): only with the grip under the mouse and
    // the left button held does the new size become the wish.
    if (grip_->underMouse() && QApplication::mouseButtons() == Qt::LeftButton) {
        wanted_ = size();
        anchor_ = {};
    }
}

// Returning false lets the watched widgets handle their events as well. A disabled frame cannot be
// dragged.
bool Frame::eventFilter(QObject* watched, QEvent* event) {
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
    if (watched == parent() && event->type() == QEvent::Resize)
        fit();
    else if (watched == body_ && event->type() == QEvent::LayoutRequest && isVisible())
        QTimer::singleShot(0, this, [this] { fit(); }); // once the layout has taken in the change
    else if (mouse && watched == titleBar_ && isEnabled())
        drag(static_cast<QMouseEvent&>(*event));
    return false;
}

void Frame::drag(const QMouseEvent& event) {
    const QPoint pointer = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonPress) {
        // Keeps the distance from the frame's corner to the pointer: grabbed at 500 with the frame
        // at 200 it is 300, so a pointer at 520 puts the frame at 220.
        grabbedAt_ = pointer - pos();
    } else if (event.buttons().testFlag(Qt::LeftButton) && !maximized_) {
        anchor_ = {};
        // The move comes first because fit() starts from the current position and brings it back
        // within the limits.
        move(pointer - grabbedAt_);
        fit();
    }
}

} // namespace tiz
