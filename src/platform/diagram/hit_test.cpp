/*
 * Finds what a scene has at or near a point; where several primitives of a list match, the one
 * stored last wins. Nodes, labels and pictures are matched by their boxes, and `tipAt` turns to
 * the segments only when none of those is hit. The pointers and indices handed out refer to the
 * scene's own lists, so they hold only while those lists stay unchanged.
 */
#include "platform/diagram/hit_test.h"

#include <algorithm>
#include <optional>

namespace tiz::diagram {
namespace {

template <class Primitive, class Predicate>
const Primitive* lastThat(const std::vector<Primitive>& primitives, Predicate matches) {
    const auto found = std::find_if(primitives.rbegin(), primitives.rend(), matches);
    return found == primitives.rend() ? nullptr : &*found;
}

template <class Primitive>
std::optional<Hit> topmost(const std::vector<Primitive>& primitives, Hit::Kind kind, QPointF point) {
    const Primitive* found =
        lastThat(primitives, [&](const Primitive& one) { return one.box.contains(point); });
    if (!found)
        return std::nullopt;
    return Hit{kind, static_cast<std::size_t>(found - primitives.data())};
}

} // namespace

Hit hitTest(const Scene& scene, QPointF point) {
    const std::optional<Hit> node = topmost(scene.shaps, Hit::Node, point);
    if (node && scene.nodesOnTop)
        return *node;
    if (const std::optional<Hit> label = topmost(scene.labs, Hit::Label, point))
        return *label;
    // A node that is not on top yields to a label or picture over it; with no node either, the
    // default `Hit` means the background.
    return topmost(scene.pic, Hit::Picture, point).value_or(node.value_or(Hit{}));
}

const NodeShape* nodeNear(const Scene& scene, QPointF point, double reach) {
    return lastThat(scene.shaps, [&](const NodeShape& node) {
        return strictlyWithin(node.box.adjusted(-reach, -reach, reach, reach), point);
    });
}

bool passesNear(const QLineF& line, QPointF point) {
    constexpr QPointF reach(6, 6);
    constexpr int samples = 100;
    return passesThrough(line, {point - reach, point + reach}, samples);
}

const Segment* segmentNear(const Scene& scene, QPointF point) {
    return lastThat(scene.lins, [&](const Segment& segment) { return passesNear(segment.line, point); });
}

bool isOnBranch(const Scene& scene, QPointF point) {
    return std::ranges::any_of(scene.lins, [&](const Segment& segment) {
        // Half the stroke goes to each side: a stroke 4 wide widens the box by 2.
        const QPointF half = QPointF(1, 1) * segment.stroke.width / 2;
        return segment.record != noRow && within({segment.line.p1() - half, segment.line.p2() + half}, point);
    });
}

QString tipAt(const Scene& scene, QPointF point) {
    const Hit hit = hitTest(scene, point);
    if (hit.kind == Hit::Node)
        return scene.shaps[hit.index].tip;
    if (hit.kind == Hit::Label)
        return scene.labs[hit.index].tip;
    if (hit.kind == Hit::Picture)
        return scene.pic[hit.index].tip;
    const Segment* segment = segmentNear(scene, point);
    return segment ? segment->tip : QString();
}

// Compares the edges itself because `QRectF::contains` finds no point in a box without width or
// height, such as that of a level line.
bool within(const QRectF& box, QPointF point) {
    return point.x() >= box.left() && point.x() <= box.right() && point.y() >= box.top() &&
           point.y() <= box.bottom();
}

bool strictlyWithin(const QRectF& box, QPointF point) {
    return point.x() > box.left() && point.x() < box.right() && point.y() > box.top() &&
           point.y() < box.bottom();
}

bool passesThrough(const QLineF& line, const QRectF& box, int samples) {
    for (int sample = 1; sample <= samples; ++sample)
        if (within(box, line.p1() + (line.p2() - line.p1()) * sample / samples))
            return true;
    return false;
}

} // namespace tiz::diagram
