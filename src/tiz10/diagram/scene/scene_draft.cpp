/*
 * Carries out the drawing steps that feeder and 0.4 kV line scenes share. Construction sorts the
 * nodes, gives them cells and sets up the window and the mini-map; the later steps depend on that
 * order. Builders then add nodes, labels and branches, which are converted from cells to pixels
 * through the scene's viewport and collected in one scene. finish() trims the lines, spreads the
 * labels and gives the scene away, so it must come last.
 */
#include "tiz10/diagram/scene/scene_draft.h"

#include "platform/base/text.h"
#include "platform/diagram/label_spacing.h"
#include "platform/diagram/placement.h"

#include <algorithm>
#include <utility>

namespace tiz::tiz10 {

using namespace diagram;

namespace {

constexpr double widestLine = 4;  ///< px
constexpr Cell editingRoom{5, 5}; ///< empty cells that the editor's mini-map adds
constexpr int mapMargin = 5;      ///< px

/// The three runs of a section, moved by its stored offsets at the scale `k`.
Route routeOf(const SchemeSection& section, QPointF start, QPointF end, double middleRow, double k) {
    // The offsets are stored for scale 1, so they grow and shrink with the grid; `diff_v` moves
    // the middle run, the other two the legs.
    return routeWithLegs(start, end, section.diff_h * k, section.diff_h1 * k, middleRow + section.diff_v * k);
}

/// Cuts segments at the right and the bottom edge of the usable area, and drops those beyond.
void clip(std::vector<Segment>& segments, QSizeF usable) {
    // Only the first point is tested, so segments are expected to run rightwards or downwards.
    // With a usable width of 800, one from 700 to 900 is cut to end at 800, and one from 850 to
    // 900 is dropped.
    std::erase_if(segments, [&](const Segment& segment) {
        return segment.line.x1() > usable.width() || segment.line.y1() > usable.height();
    });
    for (Segment& segment : segments)
        segment.line.setP2(
            {std::min(segment.line.x2(), usable.width()), std::min(segment.line.y2(), usable.height())});
}

} // namespace

// A voltage equal to a limit still belongs to the band nearer the normal one. With limits of 200,
// 210, 230 and 240, 240 is rose, 241 is red and 230 is green.
Colour voltageColour(double voltage, const VoltageBounds& bounds) {
    if (voltage > bounds.high)
        return voltage > bounds.veryHigh ? c_red : c_rose;
    if (voltage < bounds.low)
        return voltage < bounds.veryLow ? c_hblue : c_blue;
    return c_dgreen;
}

QString nodeTitle(const SchemeNode& node) {
    return "Узел  " + QString::number(node.nyzl) + ": " + trimBlanks(node.nazv);
}

void SceneDraft::placeNodes() {
    // cellOfNumber() searches by halves and needs this order. Stability keeps rows with equal
    // numbers in table order, so the first of them is the one found.
    std::ranges::stable_sort(nodes_, {}, [](const PlacedNode& node) { return node.row->nyzl; });
    for (PlacedNode& node : nodes_) {
        node.cell = cellOf(*node.row);
        // The extent grows with each node, so two successive unplaced nodes after an extent of
        // (10, 6) get (11, 7) and (12, 8) rather than one shared cell.
        if (!node.cell.placed() && style_.unplacedGetOwnCells)
            node.cell = extent_ + Cell{1, 1};
        extent_ = furthest(extent_, node.cell);
        takenCells_.insert(node.cell);
    }
}

void SceneDraft::frameWindow() {
    Scene& scene = built_.scene;
    scene.viewport = {request_.form, zoom_.grid, request_.scroll};
    scene.limits = scene.viewport.limits(extent_);
    // The cell of a sought node overrides the requested scroll. This has to precede the mini-map,
    // which is built from the viewport.
    for (const PlacedNode& node : nodes_)
        if (isSought(node) && node.cell.placed())
            scene.viewport.scroll = scene.viewport.scrollTo(node.cell, style_.searchMargin, 1);
    scene.map = MiniMap(request_.display.mapWidth, request_.pred_sx ? extent_ + editingRoom : extent_,
                        mapMargin, scene.viewport);
    scene.view_graf = extent_.placed();
    scene.nodesOnTop = request_.pred_sx;
    // viewLabel() enlarges its sizes at this same zoom, so the two conditions must be kept in
    // step.
    scene.largeLabels = request_.reg_m == Zoom::Percent150 && !request_.pred_sx;
}

// The fallback reads the first node, so there must be at least one; addBranch() checks that before
// any call.
Cell SceneDraft::cellOfNumber(int number) const {
    const auto node =
        std::ranges::lower_bound(nodes_, number, {}, [](const PlacedNode& one) { return one.row->nyzl; });
    return node != nodes_.end() && node->row->nyzl == number ? node->cell : nodes_.front().cell;
}

// The starting cell itself is not tested: from column 2 to 5 the cells 3, 4 and 5 are. Equal
// columns give false at once.
bool SceneDraft::meetsNode(Cell from, int column) const {
    const int step = column > from.column ? 1 : -1;
    while (from.column != column) {
        from.column += step;
        if (takenCells_.contains(from))
            return true;
    }
    return false;
}

// Suppose a line goes from row 2, column 1 down to row 5, column 4, with the bend at the upper
// node. A node at row 2, column 3 blocks that row, so the middle moves to row 5 if columns 3, 2
// and 1 are free there. If both rows are blocked, the usual end stays. Two ends in one row meet
// each other, which also leaves the usual end.
Cell SceneDraft::levelEnd(Cell start, Cell end, Bend bend) const {
    const bool atEnd = bend == Bend::AtEndNode || end.row < start.row;
    const Cell usual = atEnd ? end : start;
    const Cell other = atEnd ? start : end;
    return meetsNode(usual, other.column) && !meetsNode(other, usual.column) ? other : usual;
}

QString SceneDraft::nodeName(const SchemeNode& node) const {
    return " " + (request_.display.nodeNames ? trimBlanks(node.nazv) : QString::number(node.nyzl));
}

LabelText SceneDraft::viewLabel(const QStringList& lines, double fewestCharacters) const {
    constexpr QSizeF largeFont(1.22, 1.2); // 10 points against 8
    // The lines are measured for the smaller font and scaled afterwards: 100 by 20 px becomes 122
    // by 24 at the largest zoom.
    const QSizeF size = labelSize(lines, request_.textWidth, fewestCharacters);
    if (request_.reg_m != Zoom::Percent150)
        return {lines, size};
    return {lines, {size.width() * largeFont.width(), size.height() * largeFont.height()}};
}

LabelText SceneDraft::editLabel(const QStringList& lines) const {
    constexpr double narrowest = 40; // px
    // At least one line is required. All lines are kept as text, but only the first counts for the
    // size.
    const QSizeF size = labelSize(lines.first(1), request_.textWidth);
    return {lines, {std::max(size.width(), narrowest), size.height()}};
}

QRectF SceneDraft::addNode(const PlacedNode& node, int shortestBus, double shift, Colour colour,
                           const QString& tip) {
    const double size = zoom_.nodeSize;
    const int bus = std::max(node.row->bus_s, shortestBus);
    // Tells the caller which buses are drawn longer than their rows say. With a node size of 9, a
    // stored length of 1 and three loads, 3 is recorded and the box is 9 * (3 + 1) = 36 px wide.
    if (bus > node.row->bus_s)
        built_.raisedBuses[node.record] = bus;
    QRectF box(0, 0, size * (bus + 1), size);
    box.moveCenter(centre(node) + QPointF(shift * size, 0));
    scene().shaps.push_back(
        {box, shortestBus > 0 ? 0 : size / 2, isSought(node) ? c_red : colour, tip, node.row->nyzl});
    return box;
}

void SceneDraft::addLabel(Label label, const LabelText& text, QPointF corner,
                          const LabelPlacement& placement) {
    if (text.lines.isEmpty())
        return;
    // Only the width is limited, since the height is bounded by itself.
    label.box = {corner + labelOffset(placement, zoom_.grid),
                 text.size.boundedTo({zoom_.labelCap, text.size.height()})};
    label.text = text.lines.join('\n');
    scene().labs.push_back(std::move(label));
}

void SceneDraft::addBranch(RowId record, const SchemeSection& section, const BranchLook& look) {
    if (nodes_.empty())
        return;
    const double k = zoom_.grid.k_slow;
    // At scale 1 and 25 mm² per pixel, 50 mm² gives 50 / 25 + 1 = 3 px, and 95 mm² would give 4.8
    // but stops at 4. Disconnected sections ignore this and get a thin dash-dot line.
    const double width = std::min(look.crossSection / style_.areaPerPixel * k + 1, widestLine);
    const Stroke stroke =
        section.podkt ? Stroke{look.colour, 1, LineStyle::DashDot} : Stroke{look.colour, width};
    // Must precede the visibility test below, so that the mini-map also shows sections outside the
    // window.
    addToMap(section, stroke, section.podkt ? c_yellow : look.inkColour);

    const Viewport& viewport = scene().viewport;
    const Cell startCell = cellOfNumber(section.nyzln);
    const Cell endCell = cellOfNumber(section.nyzlk);
    if (!viewport.showsBranch(startCell, endCell))
        return;
    const QPointF start = viewport.centre(startCell);
    const QPointF end = viewport.centre(endCell);
    // Normalizing is needed because the end node may stand to the left of the start node or above
    // it.
    const QPointF corner = QRectF(start, end).normalized().topLeft();
    const double middleRow = viewport.centre(levelEnd(startCell, endCell, style_.bend)).y();
    const Route route = routeOf(section, start, end, middleRow, k);
    scene().add(route, stroke, look.tip, record);

    // The label stands over the middle, or beside the longer leg when there is no middle.
    const double span = route[1].length();
    const double upright = span > 0 ? 0 : std::max(route[0].length(), route[2].length());
    const QPointF base = span > 0 ? QPointF(corner.x(), middleRow) : corner;
    const QPointF shift = QPointF(section.diff_h, section.diff_v) * k;
    const QRectF box = branchLabelBox(base + shift, span, upright, look.label.size, stroke);
    // The label's own offset moves the box only; the symbol stays at the line.
    addBranchLabel(record, section, look, box.translated(labelOffset(section, zoom_.grid)),
                   branchLabelSymbol(base + shift, span, upright));
}

void SceneDraft::addBranchLabel(RowId record, const SchemeSection& section, const BranchLook& look,
                                const QRectF& box, const QRectF& symbol) {
    // Visibility is tested on the final box, after its offsets. In the editor branch labels also
    // need `pcntv`.
    if (isSmall() || (request_.pred_sx && !request_.pcntv) ||
        !showsLabel(section.pr_text, request_.pred_sx) || !scene().viewport.showsBranchLabel(box))
        return;
    const Colour colour = section.pr_text == LabelCode::Hidden ? c_yellow : look.inkColour;
    scene().labs.push_back({.box = box,
                            .colour = colour,
                            .text = look.label.lines.join('\n'),
                            .tip = look.tip,
                            .owner = LabelOwner::Branch,
                            .record = record,
                            .symbol = symbol});
}

void SceneDraft::addToMap(const SchemeSection& section, const Stroke& stroke, Colour colour) {
    MiniMap& map = scene().map;
    const Cell startCell = cellOfNumber(section.nyzln);
    const Cell endCell = cellOfNumber(section.nyzlk);
    const QPointF start = map.point(startCell);
    const QPointF end = map.point(endCell);
    // The mini-map bends at the upper node whatever the style says, and uses its own scale for the
    // offsets.
    const double middleRow = map.point(levelEnd(startCell, endCell, Bend::AtUpperNode)).y();
    map.add(routeOf(section, start, end, middleRow, map.offsetScale()), colour,
            section.podkt ? 1 : map.lineWidth(stroke.width));
}

BuiltScene SceneDraft::finish() {
    clip(scene().lins, scene().viewport.usable());
    // Labels are moved apart only now, when all of them are in the scene.
    keepLabelsApart(scene());
    return std::move(built_);
}

} // namespace tiz::tiz10
