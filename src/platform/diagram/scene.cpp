#include "platform/diagram/scene.h"

#include "platform/diagram/label_text.h"

namespace tiz::diagram {

void Scene::add(const Route& route, const Stroke& stroke, const QString& tip, RowId record) {
    for (const Run& run : route)
        if (run.length() > 0)
            lins.push_back({run.line, stroke, tip, record, run.role});
}

QRectF branchLabelBox(QPointF base, double span, double uprightLength, QSizeF size, const Stroke& stroke) {
    constexpr double nudge = 5;      // px to the right of the centre, away from the left node's label
    constexpr double uprightGap = 9; // px between a vertical run and the label, before the nudge
    if (uprightLength > 0)
        base += QPointF(-size.width() / 2 - uprightGap, uprightLength / 2 + labelLineHeight);
    const QPointF above((span - size.width()) / 2 + nudge, -2 * labelLineHeight - stroke.width / 2);
    return {base + above, size};
}

} // namespace tiz::diagram
