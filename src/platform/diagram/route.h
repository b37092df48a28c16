#pragma once

#include <QLineF>

#include <array>

namespace tiz::diagram {

/// Which of a branch's three straight runs a segment is. It decides the offset that dragging it changes.
enum class RunRole {
    None,     ///< not a part of a branch
    StartLeg, ///< vertical, at the start node
    Middle,   ///< horizontal, between the legs
    EndLeg,   ///< vertical, at the end node
    StartArm, ///< horizontal, at the start node
    Upright,  ///< vertical, between the arms
    EndArm,   ///< horizontal, at the end node
};

/// A vertical or horizontal piece of a branch, from its upper left end; it may have no length.
struct Run {
    QLineF line;
    RunRole role = RunRole::None;

    double length() const { return line.dx() + line.dy(); }
};

using Route = std::array<Run, 3>;

/// Left leg, middle, right leg. The legs stand `startShift` and `endShift` to the right of their nodes;
/// of two nodes in one column the start counts as the left one.
Route routeWithLegs(QPointF start, QPointF end, double startShift, double endShift, double middleY);

/// Upper arm, upright, lower arm: the same shape turned by a right angle.
Route routeWithArms(QPointF start, QPointF end, double startShift, double endShift, double uprightX);

} // namespace tiz::diagram
