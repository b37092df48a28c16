/*
 * Finds the boxes near a place without comparing against every box held. The index cuts its area
 * into a grid of square buckets, and `add` copies a box into each bucket it spans. Queries pick
 * their buckets by the same `bucketsUnder`, then test the boxes there with `overlaps`.
 */
#include "platform/diagram/box_index.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace tiz::diagram {
namespace {

constexpr double bucketSize = 64; ///< px

int bucketOf(double pixels) {
    // Negative coordinates count as 0, so what lies left of or above the area falls into the first
    // column or row.
    return static_cast<int>(std::max(pixels, 0.0) / bucketSize);
}

} // namespace

QRectF grown(const QRectF& box, double by) {
    return box.adjusted(-by, -by, by, by);
}

bool overlaps(const QRectF& a, const QRectF& b) {
    // The shared stretch must exceed the tolerance on both axes, so boxes that merely touch do not
    // overlap.
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > overlapTolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > overlapTolerance;
}

double distance(const QRectF& a, const QRectF& b) {
    // The gap along an axis is 0 where the boxes share a stretch of it; gaps of 3 across and 4
    // down give 5.
    const double across = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double down = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(across, down);
}

BoxIndex::BoxIndex(QSizeF area)
    : columns_(bucketOf(area.width()) + 1), rows_(bucketOf(area.height()) + 1),
      buckets_(static_cast<std::size_t>(columns_ * rows_)) {}

void BoxIndex::add(const QRectF& box) {
    for (const std::size_t bucket : bucketsUnder(box))
        buckets_[bucket].push_back(box);
}

bool BoxIndex::anyOverlaps(const QRectF& box) const {
    return std::ranges::any_of(bucketsUnder(box), [&](std::size_t bucket) {
        return std::ranges::any_of(buckets_[bucket], [&](const QRectF& held) { return overlaps(box, held); });
    });
}

std::vector<QRectF> BoxIndex::within(const QRectF& area) const {
    std::vector<QRectF> found;
    for (const std::size_t bucket : bucketsUnder(area))
        std::ranges::copy_if(buckets_[bucket], std::back_inserter(found),
                             [&](const QRectF& held) { return overlaps(area, held); });
    // A box found in several buckets comes up several times. Sorting brings equal boxes together,
    // as `unique` drops only neighbours; equal boxes added separately also become one.
    std::ranges::sort(found, {}, [](const QRectF& box) {
        return std::tuple(box.left(), box.top(), box.right(), box.bottom());
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::size_t> BoxIndex::bucketsUnder(const QRectF& box) const {
    const int lastColumn = std::min(bucketOf(box.right()), columns_ - 1);
    const int lastRow = std::min(bucketOf(box.bottom()), rows_ - 1);
    std::vector<std::size_t> found;
    // The start is clamped too, so a box beyond the far edge still gets the last bucket: with 4
    // columns, a left edge at 300 px gives 4, cut to 3.
    for (int row = std::min(bucketOf(box.top()), lastRow); row <= lastRow; ++row)
        for (int column = std::min(bucketOf(box.left()), lastColumn); column <= lastColumn; ++column)
            found.push_back(static_cast<std::size_t>(row * columns_ + column));
    return found;
}

} // namespace tiz::diagram
