#pragma once

#include "platform/diagram/colour.h"
#include "platform/diagram/route.h"
#include "platform/diagram/viewport.h"

#include <vector>

namespace tiz::diagram {

struct MiniMapLine {
    QLineF line;
    Colour colour = c_black;
    double width = 1;
};

/// The whole diagram in small, with a frame round the part that the window shows. Its lines are built in
/// square cells and then stretched along the shorter side of a tall narrow or a wide flat diagram.
struct MiniMap {
    /// The map of a diagram that is not built yet.
    MiniMap() = default;
    /// An empty map, about `width` pixels along its longer side, of a diagram that reaches to the cell
    /// `extent`; `margin` pixels are added on the right and below. A map of a large diagram is larger, so
    /// that its cells stay a few pixels wide.
    MiniMap(int width, Cell extent, int margin, const Viewport& viewport);

    /// Where a cell lies before the stretch, which `add` applies.
    QPointF point(Cell cell) const;
    /// What a stored bend offset is multiplied by on the map.
    double offsetScale() const;
    /// The width on the map of a line that is `width` pixels wide in the window.
    double lineWidth(double width) const;
    /// Adds the runs of a branch, each that has a length.
    void add(const Route& route, Colour colour, double width);
    /// Adds a line given in square cells.
    void add(MiniMapLine line);

    QRectF frame() const;
    /// The scroll position that a click on the map asks for; it may lie beyond the diagram.
    Scroll scrollAt(QPointF click) const;

    double cellSize = 1;   ///< px, before the stretch
    QSizeF stretch{1, 1};  ///< across and down
    QSizeF size{40, 25};   ///< px
    QSizeF window{40, 25}; ///< the diagram window at the scale of the map, px
    Scroll scroll;
    std::vector<MiniMapLine> linm;
};

} // namespace tiz::diagram
