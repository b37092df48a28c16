#include "platform/diagram/label_spacing.h"

#include "platform/diagram/box_index.h"
#include "platform/diagram/label_ties.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tiz::diagram {
namespace {

constexpr double linePenalty = 12;    ///< px that a label would rather travel than cross a line
constexpr double othersPenalty = 120; ///< px that it would rather travel than stand by another's symbol
constexpr double farthest = 240;      ///< px that a label may travel from its own place
constexpr int groundRounds = 3;       ///< symbols of others whose ground a label learns to keep off

/// Where a label would stand by the symbol of another, if it does: the ground round that symbol.
using GroundOfOthers = std::function<std::optional<QRectF>(const QRectF& place)>;

bool isShown(const Label& label) {
    return !label.text.trimmed().isEmpty();
}

/// The order in which labels claim their places: the grid's numbers, then the larger labels, which have the
/// fewest places to go to, before the smaller ones, which find room near their own more easily.
std::pair<int, double> claimOrder(const Label* label) {
    return {label->record == 0 ? 0 : 1, -label->box.width() * label->box.height()};
}

double lengthOf(QPointF move) {
    return std::hypot(move.x(), move.y());
}

/// The value nearest to `wanted` within `lowest` … `highest` that lies in none of the open spans.
std::optional<double> nearestOutside(double wanted, double lowest, double highest,
                                     std::vector<std::pair<double, double>> spans) {
    std::ranges::sort(spans);
    std::optional<double> nearest;
    const auto offer = [&](double value) {
        if (value >= lowest && value <= highest &&
            (!nearest || std::abs(value - wanted) < std::abs(*nearest - wanted)))
            nearest = value;
    };
    double freeFrom = lowest; // the spans so far cover nothing from here on
    for (auto span = spans.begin(); span != spans.end();) {
        // Spans that overlap make one.
        double start = span->first, end = span->second;
        for (; span != spans.end() && span->first < end; ++span)
            end = std::max(end, span->second);
        if (wanted >= freeFrom && wanted <= start)
            return wanted;
        offer(start);
        offer(end);
        freeFrom = end;
    }
    if (wanted >= freeFrom)
        offer(wanted);
    return nearest;
}

/// The shortest move, at most `farthest` long, that takes the box inside `bounds` and off every obstacle.
/// The box then touches, along each axis, an obstacle or `bounds` unless it keeps its place along that
/// axis, or it could come closer. So each such left edge is tried, and for it the nearest free top.
std::optional<QPointF> shortestWayOut(const QRectF& box, const QRectF& bounds,
                                      const std::vector<QRectF>& obstacles) {
    std::vector<double> lefts{box.left(), bounds.left(), bounds.right() - box.width()};
    for (const QRectF& obstacle : obstacles)
        lefts.insert(lefts.end(), {obstacle.left() - box.width(), obstacle.right()});
    std::ranges::stable_sort(lefts, {}, [&](double left) { return std::abs(left - box.left()); });

    std::optional<QPointF> shortest;
    for (const double left : lefts) {
        const double across = left - box.left();
        if ((shortest && std::abs(across) >= lengthOf(*shortest)) || std::abs(across) > farthest)
            break;
        if (left < bounds.left() || left + box.width() > bounds.right())
            continue;
        std::vector<std::pair<double, double>> blockedTops;
        for (const QRectF& obstacle : obstacles)
            if (std::min(left + box.width(), obstacle.right()) - std::max(left, obstacle.left()) >
                overlapTolerance)
                blockedTops.emplace_back(obstacle.top() - box.height(), obstacle.bottom());
        if (const auto top =
                nearestOutside(box.top(), bounds.top(), bounds.bottom() - box.height(), blockedTops)) {
            const QPointF move(across, *top - box.top());
            if (lengthOf(move) <= farthest && (!shortest || lengthOf(move) < lengthOf(*shortest)))
                shortest = move;
        }
    }
    return shortest;
}

/// What labels must keep clear of, and what they had better keep clear of.
class Room {
public:
    explicit Room(const Scene& scene)
        : area_(QPointF(0, 0), QSizeF(scene.viewport.form)), claimed_(area_.size()), lines_(area_.size()) {
        for (const NodeShape& node : scene.shaps)
            claim(node.box);
        for (const Picture& picture : scene.pic)
            claim(picture.box);
        for (const Segment& segment : scene.lins)
            if (segment.record != 0) // the coordinate grid is not a line to keep clear of
                keepOff(segment.line, segment.stroke.width);
    }

    void claim(const QRectF& box) { claimed_.add(grown(box, labelGap)); }
    void keepOff(const QLineF& line, double width) {
        lines_.add(grown(QRectF(line.p1(), line.p2()).normalized(), labelGap + width / 2));
    }

    /// Within the drawing area, where nothing cuts it, and clear of what is claimed.
    bool isFree(const QRectF& box) const { return area_.contains(box) && !claimed_.anyOverlaps(box); }

    /// The nearest free place for a box that is not free, rather one where it stands by no other's symbol,
    /// as `othersGroundAt` tells, and then one that crosses no line; nothing when no place near it is free.
    std::optional<QRectF> freePlaceFor(const QRectF& box, const GroundOfOthers& othersGroundAt) const {
        const QRectF reach = grown(box, farthest);
        const std::vector<QRectF> claimed = claimed_.within(reach);
        const std::vector<QRectF> lines = lines_.within(reach);
        const auto cost = [&](QPointF move) {
            const QRectF moved = box.translated(move);
            return lengthOf(move) + (lines_.anyOverlaps(moved) ? linePenalty : 0) +
                   (othersGroundAt(moved) ? othersPenalty : 0);
        };
        std::optional<QPointF> best;
        const auto consider = [&](const std::vector<QRectF>& obstacles) {
            const std::optional<QPointF> way = shortestWayOut(box, area_, obstacles);
            if (way && (!best || cost(*way) < cost(*best)))
                best = way;
        };
        consider(claimed);
        if (!best)
            return std::nullopt;
        consider(joined(claimed, lines));
        // Each round learns the ground of the other whose symbol the best place so far stands by.
        std::vector<QRectF> ground;
        for (int round = 0; round < groundRounds; ++round) {
            const std::optional<QRectF> more = othersGroundAt(box.translated(*best));
            if (!more)
                break;
            ground.push_back(*more);
            consider(joined(claimed, ground));
            consider(joined(joined(claimed, lines), ground));
        }
        return box.translated(*best);
    }

private:
    static std::vector<QRectF> joined(std::vector<QRectF> some, const std::vector<QRectF>& more) {
        some.insert(some.end(), more.begin(), more.end());
        return some;
    }

    QRectF area_;
    BoxIndex claimed_; ///< symbols and labels, with the gap round them
    BoxIndex lines_;
};

/// Adds the text of a label to the tool tips of what it belongs to: whatever shows the same tip.
void tellOnHover(Scene& scene, const Label& label) {
    const auto tell = [&](auto& primitives) {
        for (auto& primitive : primitives)
            if (primitive.tip == label.tip)
                primitive.tip += '\n' + label.text;
    };
    if (label.tip.isEmpty())
        return;
    tell(scene.lins);
    tell(scene.shaps);
    tell(scene.pic);
}

} // namespace

void keepLabelsApart(Scene& scene) {
    std::vector<Label*> order;
    for (Label& label : scene.labs)
        if (isShown(label))
            order.push_back(&label);
    std::ranges::stable_sort(order, {}, claimOrder);

    Room room(scene);
    const Symbols symbols(scene);
    std::set<const Label*> leftOut;
    for (Label* label : order) {
        const std::optional<QRectF> free =
            room.isFree(label->box) ? label->box : room.freePlaceFor(label->box, [&](const QRectF& place) {
                return symbols.othersGroundAt(*label, place);
            });
        if (!free) {
            tellOnHover(scene, *label);
            leftOut.insert(label);
            continue;
        }
        label->spacing = free->topLeft() - label->box.topLeft();
        label->box = *free;
        room.claim(label->box);
        label->leader = symbols.leaderFor(*label);
        if (label->leader)
            room.keepOff(*label->leader, 1);
    }
    std::erase_if(scene.labs, [&](const Label& label) { return leftOut.contains(&label); });
}

} // namespace tiz::diagram
