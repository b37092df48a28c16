#pragma once

#include "platform/diagram/box_index.h"
#include "platform/diagram/scene.h"

#include <optional>
#include <vector>

namespace tiz::diagram {

inline constexpr double labelGap = 2; ///< px kept free round a label

/// The line along the middle of a symbol's longer side: what a reader sees of a bus or a transformer, however
/// wide its box. A point stays a point.
QRectF middleLine(const QRectF& symbol);

/// From the edge of `from` that faces `to` to the edge of `to` that faces `from`; along an axis where the
/// two overlap, the line runs through the middle of what they share.
QLineF shortestLine(const QRectF& from, const QRectF& to);

/// The nodes and transformers of a scene, by which a reader tells whose a label is. A label of a node is read
/// against the other nodes, one of a transformer against the other transformers; one that names a point of
/// its branch has none to be mistaken for.
class Symbols {
public:
    explicit Symbols(const Scene& scene);

    /// When the label, standing at `place`, stands nearer to another symbol of its kind than to its own:
    /// the ground round that other within which it would still do so.
    std::optional<QRectF> othersGroundAt(const Label& label, const QRectF& place) const;
    /// The leader that the label needs where it stands: none unless it could be read as another's, as when
    /// the spacing took it from beside its symbol to further than it would stand, or another symbol of its
    /// kind stands nearer to it.
    std::optional<QLineF> leaderFor(const Label& label) const;

private:
    /// The boxes of the symbols of the kind of the label's own, other than its own, that overlap `area`.
    std::vector<QRectF> othersWithin(const Label& label, const QRectF& area) const;

    BoxIndex nodes_;
    BoxIndex pictures_;
};

} // namespace tiz::diagram
