#include "platform/diagram/scene.h"

namespace tiz::diagram {

void Scene::add(const Route& route, const Stroke& stroke, const QString& tip, RowId record) {
    for (const Run& run : route)
        if (run.length() > 0)
            lins.push_back({run.line, stroke, tip, record, run.role});
}

QRectF branchLabelBox(QPointF base, double span, double uprightLength, QSizeF size, const Stroke& stroke) {
    constexpr double nudge = 5;      // px to the right of the centre, away from the left node's label
    constexpr double uprightGap = 4; // px between a vertical run and the label
    constexpr double lineGap = 2;    // px between a horizontal run and the label
    if (uprightLength > 0)
        return {base + QPointF(-size.width() - uprightGap - stroke.width / 2,
                               (uprightLength - size.height()) / 2),
                size};
    return {base + QPointF((span - size.width()) / 2 + nudge, -size.height() - stroke.width / 2 - lineGap),
            size};
}

QRectF branchLabelSymbol(QPointF base, double span, double uprightLength) {
    const QPointF middle = uprightLength > 0 ? QPointF(0, uprightLength / 2) : QPointF(span / 2, 0);
    return {base + middle, QSizeF(0, 0)};
}

} // namespace tiz::diagram
