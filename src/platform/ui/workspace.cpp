/*
 * Paints a vertical gradient over the whole area, then the window's icon and title in the lower
 * right corner, measured from the current size so that they keep to the corner.
 */
#include "platform/ui/workspace.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

namespace tiz {
namespace {

constexpr QRgb topColour = 0xd9e0ea;
constexpr QRgb bottomColour = 0xc3cedd;
constexpr QRgb nameColour = 0x24466e;
constexpr double faintness = 0.35;
constexpr int emblemSide = 72;
constexpr int namePixels = 34;
constexpr int gap = 18;
constexpr int margin = 40;

} // namespace

void Workspace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient ground(0, 0, 0, height());
    ground.setStops({{0, topColour}, {1, bottomColour}});
    painter.fillRect(rect(), ground);

    const QRect emblem(width() - margin - emblemSide, height() - margin - emblemSide, emblemSide, emblemSide);
    QFont large = font();
    large.setPixelSize(namePixels);
    large.setBold(true);
    painter.setFont(large);
    painter.setPen(nameColour);
    // Set after the gradient, so that only emblem and name are faint. At 1000x700 the emblem
    // starts at (888, 588) and the name ends at 870.
    painter.setOpacity(faintness);
    window()->windowIcon().paint(&painter, emblem);
    painter.drawText(0, emblem.top(), emblem.left() - gap, emblemSide, Qt::AlignRight | Qt::AlignVCenter,
                     window()->windowTitle());
}

} // namespace tiz
