#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <compare>

namespace tiz::diagram {

/// A place on the grid that nodes stand on, counted from 1; also a distance or a size in cells.
struct Cell {
    int column = 0;
    int row = 0;

    /// A node whose column or row is below 1 has no cell yet.
    bool placed() const { return column >= 1 && row >= 1; }

    friend Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

/// The larger column and the larger row of two cells.
Cell furthest(Cell a, Cell b);

/// The window scrolls by this fraction of its usable size.
inline constexpr int scrollStepsPerWindow = 5;

/// How far a diagram is scrolled, in scroll steps.
struct Scroll {
    int reg_g = 0; ///< across
    int reg_v = 0; ///< down

    friend bool operator==(const Scroll&, const Scroll&) = default;
};

/// The position that keeps about the same corner in view when the zoom goes from one factor to another.
Scroll Reg_vg(Scroll scroll, int oldFactor, int newFactor);

/// Scrolls one step in each direction of a drag, whatever its length; the picture follows the pointer.
/// Returns false when the drag does not count: it has no length, or both limits are 1.
bool pScroll(Scroll& scroll, Scroll limits, QPointF travel);

/// The grid of one zoom level.
struct GridScale {
    int shag_h = 1;    ///< cell width, px
    int shag_v = 1;    ///< cell height, px
    double k_slow = 1; ///< scales the stored offsets of bends and labels, which are pixels at 100 %
};

/// The part of the grid that a window shows, and the mapping between cells and its pixels.
struct Viewport {
    QSize form; ///< size of the drawing area, px: the whole window, also where the mini-map stands over it
    GridScale scale;
    Scroll scroll;

    /// Whole cells that fit into the window, at least one each way.
    Cell capacity() const;
    /// The size of those cells, px.
    QSizeF usable() const;
    /// One scroll step across and down, px.
    QSizeF step() const;
    /// The largest scroll position of a diagram that reaches to the cell `extent`. There the centre of its
    /// last column lies less than one step and 50 px from the window's left edge, and that of its last row
    /// as near its top, so that whatever the mini-map's window covers further in can be scrolled out from
    /// under it.
    Scroll limits(Cell extent) const;
    /// The position that shows about the same corner in a window of another size.
    Scroll sameCorner(QSize otherForm) const;
    /// The position `stepsBack` steps before the point `margin` pixels inside the corner of `cell`.
    Scroll scrollTo(Cell cell, int margin, int stepsBack) const;

    QPointF centre(Cell cell) const;
    /// The cell whose centre is nearest to the point, never below column or row 1.
    Cell nearestCell(QPointF point) const;
    /// A distance on the screen in whole cells, halves rounded away from zero.
    Cell inCells(QPointF travel) const;
    /// A distance on the screen in the pixels of the 100 % level, as offsets are stored.
    QPointF unzoomed(QPointF travel) const;
    /// The pointer of a drag, kept inside the window.
    QPointF clamped(QPointF pointer) const;

    bool showsNode(Cell cell) const;
    bool showsBranch(Cell start, Cell end) const;
    bool showsBranchLabel(const QRectF& box) const;
};

} // namespace tiz::diagram
