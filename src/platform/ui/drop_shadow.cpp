#include "platform/ui/drop_shadow.h"

#include <QEvent>
#include <QPainter>

namespace tiz {
namespace {

constexpr int reach = 9; ///< pixels
constexpr int drop = 2;  ///< pixels by which the shadow lies lower than its owner
constexpr int deepestAlpha = 60;

} // namespace

DropShadow::DropShadow(QWidget& owner) : QWidget(owner.parentWidget()), owner_(owner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    owner.installEventFilter(this);
    connect(&owner, &QObject::destroyed, this, [this] { delete this; });
}

bool DropShadow::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ZOrderChange:
        setGeometry(owner_.geometry().adjusted(-reach, drop - reach, reach, drop + reach));
        stackUnder(&owner_);
        setVisible(!owner_.isHidden());
        break;
    default:
        break;
    }
    return false;
}

/// Rings of one pixel, darker towards the owner.
void DropShadow::paintEvent(QPaintEvent*) {
    constexpr int rings = reach + drop;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int ring = 0; ring < rings; ++ring) {
        const double inset = ring + 0.5;
        const double radius = rings - inset;
        painter.setPen(QColor(20, 35, 60, deepestAlpha * ring * ring / (rings * rings)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}

} // namespace tiz
