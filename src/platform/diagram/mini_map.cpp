#include "platform/diagram/mini_map.h"

#include <algorithm>

namespace tiz::diagram {
namespace {

constexpr double offsetPerCell = 80;   ///< px of a stored offset that count as one cell on the map
constexpr double frameInset = 10;      ///< px by which the frame is smaller than the window
constexpr double smallestFrame = 30;   ///< px
constexpr double smallestCell = 3;     ///< px, at which the branches of neighbouring nodes are told apart
constexpr double longestSide = 400;    ///< px that a map may grow to, so as not to hide the diagram
constexpr int windowsPerShortSide = 5; ///< a map is no narrower than this part of the window's shorter side

/// That of the user's width, unless the diagram is so large that its cells would be too small to see.
double cellSizeFor(int width, Cell extent) {
    const double cells = std::max(extent.column, extent.row) + 1.0;
    return std::max(width / cells, std::min(smallestCell, longestSide / cells));
}

/// How much a map of `drawn` pixels is widened or heightened, so that a tall narrow or a wide flat diagram
/// still gets a map that the pointer can aim at. Only a side shorter than a fifth of the other is stretched,
/// to a fifth of the window's shorter side, and never beyond the other side.
QSizeF stretchFor(QSizeF drawn, QSize form) {
    const double least = std::min(form.width(), form.height()) / double(windowsPerShortSide);
    const auto along = [least](double side, double other) {
        const double wanted = std::min(least, other);
        return side > 0 && side * windowsPerShortSide < other && side < wanted ? wanted / side : 1.0;
    };
    return {along(drawn.width(), drawn.height()), along(drawn.height(), drawn.width())};
}

QPointF stretched(QPointF point, QSizeF stretch) {
    return {point.x() * stretch.width(), point.y() * stretch.height()};
}

} // namespace

MiniMap::MiniMap(int width, Cell extent, int margin, const Viewport& viewport)
    : cellSize(cellSizeFor(width, extent)),
      stretch(stretchFor(QSizeF(extent.column, extent.row) * cellSize, viewport.form)),
      size(extent.column * cellSize * stretch.width() + margin,
           extent.row * cellSize * stretch.height() + margin),
      window(viewport.capacity().column * cellSize * stretch.width(),
             viewport.capacity().row * cellSize * stretch.height()),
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
            add({run.line, colour, width});
}

void MiniMap::add(MiniMapLine line) {
    line.line = {stretched(line.line.p1(), stretch), stretched(line.line.p2(), stretch)};
    linm.push_back(line);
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
