#pragma once

#include "platform/diagram/scene.h"

#include <cstddef>

namespace tiz::diagram {

/// What lies topmost under a point. Segments are too thin to be hit: see `segmentNear`.
struct Hit {
    enum Kind { Background, Frame, Node, Label, Picture };

    Kind kind = Background;
    std::size_t index = 0; ///< in the scene's list of that kind
};

Hit hitTest(const Scene& scene, QPointF point);

/// The last node whose symbol, widened by `reach` pixels on each side, has the point strictly inside.
const NodeShape* nodeNear(const Scene& scene, QPointF point, double reach);

/// Whether the line passes within 6 pixels of the point, across and down.
bool passesNear(const QLineF& line, QPointF point);
/// The last segment that does.
const Segment* segmentNear(const Scene& scene, QPointF point);

/// Whether the point lies on the drawn line of a branch.
bool isOnBranch(const Scene& scene, QPointF point);

/// The tool tip of what lies under or near the point, as plain text.
QString tipAt(const Scene& scene, QPointF point);

/// Whether the point lies in the box, edges included; the box may have no width or height.
bool within(const QRectF& box, QPointF point);
bool strictlyWithin(const QRectF& box, QPointF point);

/// Whether one of `samples` evenly spaced points of the line, its first end not among them, is in the box.
bool passesThrough(const QLineF& line, const QRectF& box, int samples);

} // namespace tiz::diagram
