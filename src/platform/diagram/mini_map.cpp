#include "platform/diagram/mini_map.h"

#include <algorithm>

namespace tiz::diagram {
namespace {

constexpr double offsetPerCell = 80; ///< px of a stored offset that count as one cell on the map
constexpr double frameInset = 10;    ///< px by which the frame is smaller than the window
constexpr double smallestFrame = 30; ///< px
constexpr double smallestCell = 3;   ///< px, at which the branches of neighbouring nodes are told apart
constexpr double longestSide = 400;  ///< px that a map may grow to, so as not to hide the diagram

/// That of the user's width, unless the diagram is so large that its cells would be too small to see.
double cellSizeFor(int width, Cell extent) {
    const double cells = std::max(extent.column, extent.row) + 1.0;
    return std::max(width / cells, std::min(smallestCell, longestSide / cells));
}

} // namespace

MiniMap::MiniMap(int width, Cell extent, int margin, const Viewport& viewport)
    : cellSize(cellSizeFor(width, extent)),
      size(extent.column * cellSize + margin, extent.row * cellSize + margin),
      window(viewport.capacity().column * cellSize, viewport.capacity().row * cellSize),
      scroll(viewport.scroll) {}

QPointF MiniMap::point(Cell cell) const {
    return {cell.column * cellSize, cell.row * cellSize};
}

double MiniMap::offsetScale() const {
    return cellSize / offsetPerCell;
}

double MiniMap::lineWidth(double width) const {
    return std::max(width * offsetScale() + 1, 1.0);
}

void MiniMap::add(const Route& route, Colour colour, double width) {
    for (const Run& run : route)
        if (run.length() > 0)
            linm.push_back({run.line, colour, width});
}

QRectF MiniMap::frame() const {
    const QSizeF step = window / scrollStepsPerWindow;
    return {scroll.reg_g * step.width() + 1, scroll.reg_v * step.height() + 1,
            std::max(window.width() - frameInset, smallestFrame),
            std::max(window.height() - frameInset, smallestFrame)};
}

Scroll MiniMap::scrollAt(QPointF click) const {
    return {static_cast<int>(scrollStepsPerWindow * click.x() / window.width()),
            static_cast<int>(scrollStepsPerWindow * click.y() / window.height())};
}

} // namespace tiz::diagram
