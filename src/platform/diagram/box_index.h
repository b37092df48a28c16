#pragma once

#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <vector>

namespace tiz::diagram {

inline constexpr double overlapTolerance = 0.01; ///< px of overlap that count as none

QRectF grown(const QRectF& box, double by);
/// Unlike `QRectF::intersects`, this holds for a line, which has no height or no width.
bool overlaps(const QRectF& a, const QRectF& b);
/// The shortest distance between the two, 0 when they touch or overlap.
double distance(const QRectF& a, const QRectF& b);

/// Boxes sorted into square buckets of a window, so that those near a place are found at once. A box that
/// spans several buckets is held in each, and those of the edges hold what lies beyond them.
class BoxIndex {
public:
    explicit BoxIndex(QSizeF area);

    void add(const QRectF& box);
    bool anyOverlaps(const QRectF& box) const;
    /// The boxes that overlap `area`, each once.
    std::vector<QRectF> within(const QRectF& area) const;

private:
    std::vector<std::size_t> bucketsUnder(const QRectF& box) const;

    int columns_;
    int rows_;
    std::vector<std::vector<QRectF>> buckets_;
};

} // namespace tiz::diagram
