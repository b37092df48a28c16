#include "tizoc/diagram/scene/coordinate_grid.h"

#include "platform/base/text.h"

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr Stroke gridStroke{c_hblue, 1, LineStyle::Dashed};
constexpr QSizeF numberSize(18, 15);
constexpr double top = 30;      ///< px at which the columns' lines begin
constexpr double left = 20;     ///< px at which the rows' lines begin
constexpr double gap = 5;       ///< px between a line and its number, or the bottom edge
constexpr double overhang = 10; ///< px beyond the usable width in which a column is still drawn

/// Writes the number at `corner` and once more, a scroll step further along its line.
void addNumber(Scene& scene, int number, Colour colour, QPointF corner, QPointF step) {
    for (const QPointF place : {corner, corner + step})
        scene.labs.push_back({{place, numberSize}, colour, formatFixed(number, 3), {}, LabelOwner::Branch});
}

} // namespace

void addCoordinateGrid(Scene& scene, Cell extent, int step) {
    const Viewport& viewport = scene.viewport;
    for (int column = 1; column <= extent.column; column += step) {
        const double x = viewport.centre({column, 1}).x();
        if (x < 0 || x > viewport.usable().width() + overhang)
            continue;
        scene.lins.push_back({{x, top, x, top + viewport.form.height()}, gridStroke});
        addNumber(scene, column, c_black, {x + gap, top}, {0, viewport.step().height()});
    }
    for (int row = 1; row <= extent.row; row += step) {
        const double y = viewport.centre({1, row}).y();
        if (y < 0 || y + gap > viewport.usable().height())
            continue;
        scene.lins.push_back({{left, y, left + viewport.form.width(), y}, gridStroke});
        addNumber(scene, row, c_red, {left, y - numberSize.height()}, {viewport.step().width(), 0});
    }
}

} // namespace tiz::tizoc
