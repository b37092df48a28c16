/*
 * Maps grid cells to window pixels and back, and converts scroll positions when the zoom or the
 * window changes. Everything rests on `capacity`: the usable size is a whole number of cells, a
 * scroll step is a fixed fraction of that, and `centre` subtracts the scrolled steps. The
 * visibility tests work on the resulting pixels.
 */
#include "platform/diagram/viewport.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace tiz::diagram {
namespace {

constexpr double firstCentre = 50; ///< px from the window's corner to the centre of cell (1, 1)
constexpr double edge = 10;        ///< px along the window's edges that stay free

int steppedAgainst(double travel, int position, int limit) {
    const int step = travel < 0 ? 1 : travel > 0 ? -1 : 0;
    // A drag to the left raises the position: from 2 it goes to 3 if the limit allows. The inner
    // `max` keeps the upper bound from falling below the lower one, which `std::clamp` does not
    // permit.
    return std::clamp(position + step, 0, std::max(limit, 0));
}

} // namespace

Cell furthest(Cell a, Cell b) {
    return {std::max(a.column, b.column), std::max(a.row, b.row)};
}

Scroll Reg_vg(Scroll scroll, int oldFactor, int newFactor) {
    // Multiplying first loses less to integer division: position 3 from factor 2 to 3 gives 9 / 2
    // = 4, not 3. `oldFactor` must not be 0.
    return {scroll.reg_g * newFactor / oldFactor, scroll.reg_v * newFactor / oldFactor};
}

bool pScroll(Scroll& scroll, Scroll limits, QPointF travel) {
    if (travel.isNull() || limits == Scroll{1, 1})
        return false;
    scroll = {steppedAgainst(travel.x(), scroll.reg_g, limits.reg_g),
              steppedAgainst(travel.y(), scroll.reg_v, limits.reg_v)};
    return true;
}

Cell Viewport::capacity() const {
    // A width of 1000 px holds 6 cells of 150 px. The minimum of one cell keeps `limits` from
    // dividing by zero in a tiny window.
    return furthest({form.width() / scale.shag_h, form.height() / scale.shag_v}, {1, 1});
}

QSizeF Viewport::usable() const {
    const Cell cells = capacity();
    return QSizeF(cells.column * scale.shag_h, cells.row * scale.shag_v);
}

QSizeF Viewport::step() const {
    return usable() / scrollStepsPerWindow;
}

Scroll Viewport::limits(Cell extent) const {
    const Cell cells = capacity();
    // Twelve columns in a window that holds six give 12 * 5 / 6 = 10 steps.
    return {extent.column * scrollStepsPerWindow / cells.column,
            extent.row * scrollStepsPerWindow / cells.row};
}

Scroll Viewport::sameCorner(QSize otherForm) const {
    const QSizeF before = step();
    const QSizeF after = Viewport{otherForm, scale, scroll}.step();
    // Converts steps to pixels and back: 4 steps of 180 px are 720 px, which is 4.8 steps of 150
    // px, so 5.
    return {roundToInt(scroll.reg_g * before.width() / after.width()),
            roundToInt(scroll.reg_v * before.height() / after.height())};
}

Scroll Viewport::scrollTo(Cell cell, int margin, int stepsBack) const {
    const auto along = [&](int index, int cellSize, double usableSize) {
        const double pixels = (index - 1) * cellSize + margin;
        // Column 4 with cells of 150 px, no margin and 900 px usable lies at 450 px, or 2.5 steps,
        // rounded up to 3. The result is not held to the limits here and can be negative.
        return static_cast<int>(std::ceil(pixels * scrollStepsPerWindow / usableSize)) - stepsBack;
    };
    return {along(cell.column, scale.shag_h, usable().width()),
            along(cell.row, scale.shag_v, usable().height())};
}

QPointF Viewport::centre(Cell cell) const {
    const QSizeF scrollStep = step();
    return {(cell.column - 1) * scale.shag_h + firstCentre - scroll.reg_g * scrollStep.width(),
            (cell.row - 1) * scale.shag_v + firstCentre - scroll.reg_v * scrollStep.height()};
}

Cell Viewport::nearestCell(QPointF point) const {
    const Cell first{1, 1};
    // Unscrolled, x 340 is 290 px from the first centre, or 1.93 cells of 150 px, which gives
    // column 3.
    return furthest(first + inCells(point - centre(first)), first);
}

Cell Viewport::inCells(QPointF travel) const {
    return {roundToInt(travel.x() / scale.shag_h), roundToInt(travel.y() / scale.shag_v)};
}

QPointF Viewport::unzoomed(QPointF travel) const {
    return travel / scale.k_slow;
}

QPointF Viewport::clamped(QPointF pointer) const {
    // In a window narrower than the free edge the inner `min` turns negative, and the outer `max`
    // brings it back to 0.
    return {std::max(0.0, std::min(pointer.x(), form.width() - edge)),
            std::max(0.0, std::min(pointer.y(), form.height() - edge))};
}

bool Viewport::showsNode(Cell cell) const {
    const QRectF inner = QRectF({0, 0}, usable()).adjusted(edge, edge, -edge, -edge);
    return cell.placed() && inner.contains(centre(cell));
}

bool Viewport::showsBranch(Cell start, Cell end) const {
    // The box spanned by both centres is tested, so a branch that crosses the window between two
    // nodes outside it still counts.
    const QRectF box = QRectF(centre(start), centre(end)).normalized();
    return start.placed() && end.placed() && box.left() <= usable().width() - 1 &&
           box.top() <= usable().height() - 1 && box.right() >= 1 && box.bottom() >= 1;
}

bool Viewport::showsBranchLabel(const QRectF& box) const {
    return box.height() > 0 && box.top() > edge && box.top() < usable().height() - edge && box.left() > 1 &&
           box.right() < usable().width();
}

} // namespace tiz::diagram
