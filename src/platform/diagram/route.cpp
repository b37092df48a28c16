/*
 * Lays a branch out as three straight runs between two nodes. The shape with arms is computed by
 * the leg code in transposed coordinates and then turned back, so both shapes order their runs the
 * same way.
 */
#include "platform/diagram/route.h"

#include <QRectF>

#include <utility>

namespace tiz::diagram {
namespace {

Run runBetween(QPointF a, QPointF b, RunRole role) {
    // Normalizing puts the upper left end first, whichever way the ends were given, so
    // `Run::length` never gets a negative sum.
    const QRectF box = QRectF(a, b).normalized();
    return {{box.topLeft(), box.bottomRight()}, role};
}

Run turned(const Run& run) {
    const RunRole role = run.role == RunRole::StartLeg ? RunRole::StartArm
                         : run.role == RunRole::EndLeg ? RunRole::EndArm
                                                       : RunRole::Upright;
    return {{run.line.p1().transposed(), run.line.p2().transposed()}, role};
}

} // namespace

Route routeWithLegs(QPointF start, QPointF end, double startShift, double endShift, double middleY) {
    const QPointF startBend(start.x() + startShift, middleY);
    const QPointF endBend(end.x() + endShift, middleY);
    Route route{runBetween({startBend.x(), start.y()}, startBend, RunRole::StartLeg),
                runBetween(startBend, endBend, RunRole::Middle),
                runBetween({endBend.x(), end.y()}, endBend, RunRole::EndLeg)};
    // With the start at x 40 and the end at 10 the legs change places; their roles travel with
    // them.
    if (start.x() > end.x())
        std::swap(route.front(), route.back());
    return route;
}

Route routeWithArms(QPointF start, QPointF end, double startShift, double endShift, double uprightX) {
    Route route = routeWithLegs(start.transposed(), end.transposed(), startShift, endShift, uprightX);
    for (Run& run : route)
        run = turned(run);
    return route;
}

} // namespace tiz::diagram
