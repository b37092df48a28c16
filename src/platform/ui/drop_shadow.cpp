#include "platform/ui/drop_shadow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tiz {
namespace {

constexpr int reach = 9; ///< pixels
constexpr int drop = 2;  ///< pixels by which the shadow lies lower than its owner
constexpr int rings = reach + drop;
constexpr int deepestAlpha = 60;
constexpr QRgb shade = 0x14233c;

/// How far a pixel lies under the shadow's outer edge: 0 outside, `rings` where the owner surely covers it.
/// The edge is a rectangle whose corners are rounded about the corners of that covered core.
double depthOf(int x, int y, QSize size) {
    const double cx = x + 0.5, cy = y + 0.5;
    const double dx = std::max({rings - cx, 0.0, cx - (size.width() - rings)});
    const double dy = std::max({rings - cy, 0.0, cy - (size.height() - rings)});
    return std::max(rings - std::hypot(dx, dy), 0.0);
}

/// Rings of one pixel, darker towards the owner. Computed pixel by pixel rather than painted: the painter
/// would hand the many short spans of each tall ring to threads, and such hand-offs cost more than the work.
QImage shadowImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double ring = std::clamp(depthOf(x, y, size) - 0.5, 0.0, rings - 1.0);
            const int alpha = int(deepestAlpha * ring * ring / (rings * rings));
            if (alpha > 0)
                row[x] = qPremultiply((shade & RGB_MASK) | QRgb(alpha) << 24);
        }
    }
    return image;
}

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

/// Part by part, so that each is clipped to a rectangle: the painter copies an image straight into a
/// rectangle, but would fill a region of many rectangles line by line.
void DropShadow::paintEvent(QPaintEvent* event) {
    if (image_.size() != size())
        image_ = shadowImage(size());
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(0, 0, image_);
    }
}

} // namespace tiz
