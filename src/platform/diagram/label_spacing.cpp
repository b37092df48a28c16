#include "platform/diagram/label_spacing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace tiz::diagram {
namespace {

constexpr double gap = 2;          ///< px kept free round a label
constexpr double linePenalty = 12; ///< px that a label would rather travel than cross a line
constexpr double farthest = 240;   ///< px that a label may travel from its own place
constexpr double bucketSize = 64;  ///< px
constexpr double tolerance = 0.01; ///< px of overlap that count as none
constexpr double closeBy = 6;      ///< px from its symbol within which a moved label still stands by it

QRectF grown(const QRectF& box, double by) {
    return box.adjusted(-by, -by, by, by);
}

/// Unlike `QRectF::intersects`, this holds for a line, which has no height or no width.
bool overlaps(const QRectF& a, const QRectF& b) {
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > tolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > tolerance;
}

bool isShown(const Label& label) {
    return !label.text.trimmed().isEmpty();
}

/// The order in which labels claim their places: the grid's numbers, then the larger labels, which have the
/// fewest places to go to, before the smaller ones, which find room near their own more easily.
std::pair<int, double> claimOrder(const Label* label) {
    return {label->record == 0 ? 0 : 1, -label->box.width() * label->box.height()};
}

/// Boxes sorted into square buckets of the window, so that those near a place are found at once. A box
/// that spans several buckets is held in each, and those of the edges hold what lies beyond them.
class BoxIndex {
public:
    explicit BoxIndex(QSizeF area)
        : columns_(bucketOf(area.width()) + 1), rows_(bucketOf(area.height()) + 1),
          buckets_(static_cast<std::size_t>(columns_ * rows_)) {}

    void add(const QRectF& box) {
        for (const std::size_t bucket : bucketsUnder(box))
            buckets_[bucket].push_back(box);
    }

    bool anyOverlaps(const QRectF& box) const {
        return std::ranges::any_of(bucketsUnder(box), [&](std::size_t bucket) {
            return std::ranges::any_of(buckets_[bucket],
                                       [&](const QRectF& held) { return overlaps(box, held); });
        });
    }

    /// The boxes that overlap `area`, each once.
    std::vector<QRectF> within(const QRectF& area) const {
        std::vector<QRectF> found;
        for (const std::size_t bucket : bucketsUnder(area))
            std::ranges::copy_if(buckets_[bucket], std::back_inserter(found),
                                 [&](const QRectF& held) { return overlaps(area, held); });
        std::ranges::sort(found, {},
                          [](const QRectF& box) { return std::tuple(box.left(), box.top(), box.right()); });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    static int bucketOf(double pixels) { return static_cast<int>(std::max(pixels, 0.0) / bucketSize); }

    std::vector<std::size_t> bucketsUnder(const QRectF& box) const {
        const int lastColumn = std::min(bucketOf(box.right()), columns_ - 1);
        const int lastRow = std::min(bucketOf(box.bottom()), rows_ - 1);
        std::vector<std::size_t> found;
        for (int row = std::min(bucketOf(box.top()), lastRow); row <= lastRow; ++row)
            for (int column = std::min(bucketOf(box.left()), lastColumn); column <= lastColumn; ++column)
                found.push_back(static_cast<std::size_t>(row * columns_ + column));
        return found;
    }

    int columns_;
    int rows_;
    std::vector<std::vector<QRectF>> buckets_;
};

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
        if ((shortest && std::abs(across) >= std::hypot(shortest->x(), shortest->y())) ||
            std::abs(across) > farthest)
            break;
        if (left < bounds.left() || left + box.width() > bounds.right())
            continue;
        std::vector<std::pair<double, double>> blockedTops;
        for (const QRectF& obstacle : obstacles)
            if (std::min(left + box.width(), obstacle.right()) - std::max(left, obstacle.left()) > tolerance)
                blockedTops.emplace_back(obstacle.top() - box.height(), obstacle.bottom());
        if (const auto top =
                nearestOutside(box.top(), bounds.top(), bounds.bottom() - box.height(), blockedTops)) {
            const QPointF move(across, *top - box.top());
            if (std::hypot(move.x(), move.y()) <= farthest &&
                (!shortest || std::hypot(move.x(), move.y()) < std::hypot(shortest->x(), shortest->y())))
                shortest = move;
        }
    }
    return shortest;
}

/// 0 when the boxes touch or overlap.
double distance(const QRectF& a, const QRectF& b) {
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(across, down);
}

/// From the edge of `from` that faces `to` to the edge of `to` that faces `from`; along an axis where the
/// two overlap, the line runs through the middle of what they share.
QLineF shortestLine(const QRectF& from, const QRectF& to) {
    const auto ends = [](double fromLow, double fromHigh, double toLow, double toHigh) {
        if (fromHigh < toLow)
            return std::pair(fromHigh, toLow);
        if (toHigh < fromLow)
            return std::pair(fromLow, toHigh);
        const double shared = (std::max(fromLow, toLow) + std::min(fromHigh, toHigh)) / 2;
        return std::pair(shared, shared);
    };
    const auto [left, right] = ends(from.left(), from.right(), to.left(), to.right());
    const auto [top, bottom] = ends(from.top(), from.bottom(), to.top(), to.bottom());
    return {left, top, right, bottom};
}

/// The boxes of the symbols of the kind of `own`, nodes or transformers; none when it is neither, as the
/// point of a branch is.
std::vector<QRectF> symbolsLike(const QRectF& own, const Scene& scene) {
    std::vector<QRectF> found;
    const auto collect = [&](const auto& symbols) {
        if (std::ranges::any_of(symbols, [&](const auto& symbol) { return symbol.box == own; }))
            std::ranges::transform(symbols, std::back_inserter(found),
                                   [](const auto& symbol) { return symbol.box; });
    };
    collect(scene.shaps);
    if (found.empty())
        collect(scene.pic);
    return found;
}

/// Whether a label could be read as another's: the spacing took it from close by its symbol to further
/// than it would stand, or another symbol of the kind of its own stands nearer to it.
bool needsLeader(const Label& label, const Scene& scene) {
    const QRectF& own = *label.symbol;
    const double toOwn = distance(label.box, own);
    if (toOwn > closeBy && toOwn > distance(label.box.translated(-label.spacing), own) + gap)
        return true;
    return std::ranges::any_of(symbolsLike(own, scene),
                               [&](const QRectF& other) { return distance(label.box, other) < toOwn; });
}

/// Ties a label that stands away from its symbol to it by a leader.
void tieToSymbol(Label& label, const Scene& scene) {
    if (label.symbol && needsLeader(label, scene))
        label.leader = shortestLine(label.box, *label.symbol);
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

    void claim(const QRectF& box) { claimed_.add(grown(box, gap)); }
    void keepOff(const QLineF& line, double width) {
        lines_.add(grown(QRectF(line.p1(), line.p2()).normalized(), gap + width / 2));
    }

    /// The nearest free place for the box, rather one that crosses no line; nothing when no place near it is
    /// free.
    std::optional<QRectF> freePlaceFor(const QRectF& box) const {
        if (!claimed_.anyOverlaps(box))
            return box;
        const QRectF bounds = area_.united(box);
        const QRectF reach = grown(box, farthest);
        std::vector<QRectF> obstacles = claimed_.within(reach);
        const std::optional<QPointF> anyWay = shortestWayOut(box, bounds, obstacles);
        if (!anyWay)
            return std::nullopt;
        if (!lines_.anyOverlaps(box.translated(*anyWay)))
            return box.translated(*anyWay);
        const std::vector<QRectF> lines = lines_.within(reach);
        obstacles.insert(obstacles.end(), lines.begin(), lines.end());
        const std::optional<QPointF> clearWay = shortestWayOut(box, bounds, obstacles);
        const auto length = [](QPointF move) { return std::hypot(move.x(), move.y()); };
        return box.translated(clearWay && length(*clearWay) < length(*anyWay) + linePenalty ? *clearWay
                                                                                            : *anyWay);
    }

private:
    QRectF area_;
    BoxIndex claimed_;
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
    std::set<const Label*> leftOut;
    for (Label* label : order) {
        const std::optional<QRectF> free = room.freePlaceFor(label->box);
        if (!free) {
            tellOnHover(scene, *label);
            leftOut.insert(label);
            continue;
        }
        label->spacing = free->topLeft() - label->box.topLeft();
        label->box = *free;
        room.claim(label->box);
        tieToSymbol(*label, scene);
        if (label->leader)
            room.keepOff(*label->leader, 1);
    }
    std::erase_if(scene.labs, [&](const Label& label) { return leftOut.contains(&label); });
}

} // namespace tiz::diagram
