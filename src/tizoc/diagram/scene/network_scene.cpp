#include "tizoc/diagram/scene/network_scene.h"

#include "platform/diagram/label_spacing.h"
#include "platform/diagram/placement.h"
#include "tizoc/core/tables.h"
#include "tizoc/diagram/scene/coordinate_grid.h"
#include "tizoc/diagram/scene/palette.h"
#include "tizoc/diagram/scene/texts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr Cell editingRoom{5, 5}; ///< empty cells that the editor's grid and mini-map add
constexpr int searchMargin = 5;   ///< px
constexpr int searchSteps = 2;    ///< scroll steps between the window's corner and a found node

constexpr double nodeRounding = 0.8;        ///< corner radius as a share of the node's size
constexpr QPointF nodeLabelCorner(3, 3);    ///< px from the node's centre
constexpr double narrowestBranchLabel = 10; ///< characters
constexpr double symbolThickness = 0.6;     ///< of a two-winding transformer, as a share of its length

constexpr int mapMargin = 10; ///< px

/// The drawing of a three-winding transformer, and where in it the midpoint lies, as shares of its size.
struct StarSymbol {
    const char* name;
    QPointF midpoint;
};

/// By `StarSide`.
constexpr std::array<StarSymbol, 4> starSymbols{
    {{"tr3p", {0.25, 0.5}}, {"tr3l", {0.75, 0.5}}, {"tr3v", {0.5, 0.75}}, {"tr3n", {0.5, 0.25}}}};

QRectF centred(QSizeF size, QPointF centre) {
    QRectF box({}, size);
    box.moveCenter(centre);
    return box;
}

/// The runs between two points, with the branch's offsets multiplied by `scale`. An upright stands at least
/// `leastShift` to the right of the left end.
Route routeOf(const Branch& branch, QPointF start, QPointF end, double scale, double leastShift = -qInf()) {
    const QPointF corner = QRectF(start, end).normalized().topLeft();
    if (branch.line_pol == BranchShape::Arms)
        return routeWithArms(start, end, branch.diff_v * scale, branch.diff_v2 * scale,
                             corner.x() + std::max(branch.diff_h * scale, leastShift));
    return routeWithLegs(start, end, branch.diff_h * scale, branch.diff_h2 * scale,
                         corner.y() + branch.diff_v * scale);
}

bool isVertical(const Run& run) {
    return run.role == RunRole::StartLeg || run.role == RunRole::EndLeg || run.role == RunRole::Upright;
}

/// The length of the last vertical run that is longer than all runs before it.
double leadingUpright(const Route& route) {
    double longest = 0, upright = 0;
    for (const Run& run : route) {
        if (run.length() > longest && isVertical(run))
            upright = run.length();
        longest = std::max(longest, run.length());
    }
    return upright;
}

class SceneBuilder {
public:
    SceneBuilder(const Tables& tables, const SceneRequest& request)
        : request_(request), zoom_(request.view.reg_m), sizes_(sizesAt(zoom_)), display_(tables.name_r),
          network_(tables.uzl, tables.vtv, tables.tmpuzl) {}

    Scene build() && {
        frameWindow();
        for (const DrawnNode& node : network_.nodes)
            if (viewport().showsNode(node.cell))
                addNode(node);
        for (const DrawnBranch& branch : network_.branches) {
            const Stroke stroke = palette_.stroke(branch);
            if (viewport().showsBranch(branch.start, branch.end))
                addBranch(branch, stroke);
            addToMap(branch, stroke);
        }
        keepSegmentsInWindow();
        keepLabelsApart(scene_);
        return std::move(scene_);
    }

private:
    const Viewport& viewport() const { return scene_.viewport; }

    void frameWindow() {
        scene_.viewport = {request_.form, sizes_.grid, request_.scroll};
        scene_.limits = viewport().limits(network_.extent);
        scene_.view_graf = network_.extent.placed();
        scene_.nodesOnTop = request_.pred_sx;
        for (const DrawnNode& node : network_.nodes) {
            if (!node.cell.placed())
                continue;
            if (request_.lookAt == node.row.n_uzl) {
                const Scroll to = viewport().scrollTo(node.cell, searchMargin, searchSteps);
                scene_.viewport.scroll = {std::max(to.reg_g, 0), std::max(to.reg_v, 0)};
            }
            if (request_.pfind == node.row.n_uzl)
                scene_.viewport.scroll = viewport().scrollTo(node.cell, searchMargin, searchSteps);
        }
        const Cell extent = request_.pred_sx ? network_.extent + editingRoom : network_.extent;
        scene_.map = MiniMap(display_.miniMapWidth(), extent, mapMargin, viewport());
        if (request_.pred_sx && request_.view.psetka)
            addCoordinateGrid(scene_, extent, sizes_.gridStep);
    }

    /// A segment that begins beyond the usable area is moved back to its edge, at its full length.
    void keepSegmentsInWindow() {
        const QSizeF usable = viewport().usable();
        for (Segment& segment : scene_.lins) {
            const QPointF corner = segment.line.p1();
            segment.line.translate(std::min(corner.x(), usable.width()) - corner.x(),
                                   std::min(corner.y(), usable.height()) - corner.y());
        }
    }

    /// `wanted` is the editor's switch for labels of this kind.
    bool hasLabel(int pr_text, bool wanted) const {
        return (wanted || !request_.pred_sx) && showsLabel(pr_text, request_.pred_sx);
    }

    /// Every label is as wide as its text, which is short enough at the small levels.
    QSizeF sizeOf(const QStringList& lines, double fewestCharacters = 0) const {
        return labelSize(lines, request_.textWidth, fewestCharacters);
    }

    void addNode(const DrawnNode& node) {
        const QPointF centre = viewport().centre(node.cell);
        const QString tip = texts_.tip(node);
        const double size = isPlain(node) ? sizes_.plainNode : sizes_.specialNode;
        const int bus = node.star ? 0 : std::max(node.row.bus_s, 0);
        const QSizeF bar((bus + 1) * size, size);
        const bool square = bus > 0 || isPlainLoad(node);
        const QRectF shape =
            centred(busOrientation(node.row.bus_p) == Qt::Horizontal ? bar : bar.transposed(), centre);
        scene_.shaps.push_back(
            {shape, square ? 0 : nodeRounding * size, palette_.fill(node), tip, node.row.n_uzl});
        if (zoom_ == Zoom::Percent25)
            return;
        if (node.star) {
            const StarSymbol& symbol = starSymbols[static_cast<std::size_t>(*node.star)];
            const double side = sizes_.transformer;
            scene_.pic.push_back({{centre - symbol.midpoint * side, QSizeF(side, side)}, symbol.name, tip});
        }
        if (hasLabel(node.row.pr_text, request_.view.pcntu))
            addNodeLabel(node, shape, tip);
    }

    void addNodeLabel(const DrawnNode& node, const QRectF& shape, const QString& tip) {
        const QStringList lines = texts_.label(node);
        const QRectF box(shape.center() + nodeLabelCorner + labelOffset(node.row, sizes_.grid),
                         sizeOf(lines));
        addLabel({box, palette_.ink(node), lines.join('\n'), tip, LabelOwner::Node, node.record}, shape);
    }

    void addLabel(Label label, const QRectF& symbol) {
        label.symbol = symbol;
        scene_.labs.push_back(std::move(label));
    }

    void addBranch(const DrawnBranch& branch, const Stroke& stroke) {
        const QString tip = texts_.tip(branch);
        const Route route = routeOf(branch.row, viewport().centre(branch.start),
                                    viewport().centre(branch.end), sizes_.grid.k_slow);
        scene_.add(route, stroke, tip, branch.record);
        if (zoom_ >= Zoom::Percent50)
            return;
        std::optional<QRectF> transformer;
        if (branch.row.kt1 > 0 && !branch.winding)
            transformer =
                addTransformer(*std::ranges::max_element(route, {}, &Run::length), tip, branch.record);
        if (hasLabel(branch.row.pr_text, request_.view.pcntv))
            addBranchLabel(branch, route, stroke, tip, transformer);
    }

    /// Returns the box of the symbol.
    QRectF addTransformer(const Run& run, const QString& tip, RowId record) {
        const QSizeF lying(sizes_.transformer, symbolThickness * sizes_.transformer);
        const QRectF box = centred(isVertical(run) ? lying.transposed() : lying, run.line.center());
        scene_.pic.push_back({box, isVertical(run) ? "tr2v" : "tr2g", tip, record});
        return box;
    }

    /// The label stands over the middle of the branch, or beside it when the branch runs straight down. It
    /// names the branch's transformer where it has one.
    void addBranchLabel(const DrawnBranch& branch, const Route& route, const Stroke& stroke,
                        const QString& tip, const std::optional<QRectF>& transformer) {
        const Branch& row = branch.row;
        const QRectF ends =
            QRectF(viewport().centre(branch.start), viewport().centre(branch.end)).normalized();
        const double span = row.line_pol == BranchShape::Arms ? ends.width() : route[1].length();
        const QPointF base = ends.topLeft() + QPointF(row.diff_h, row.diff_v) * sizes_.grid.k_slow;
        const double upright = span > 0 ? 0 : leadingUpright(route);
        const QStringList lines = texts_.label(branch);
        const QRectF box = branchLabelBox(base + labelOffset(row, sizes_.grid), span, upright,
                                          sizeOf(lines, narrowestBranchLabel), stroke);
        if (viewport().showsBranchLabel(box))
            addLabel({box, palette_.ink(branch), lines.join('\n'), tip, LabelOwner::Branch, branch.record},
                     transformer.value_or(branchLabelSymbol(base, span, upright)));
    }

    void addToMap(const DrawnBranch& branch, const Stroke& stroke) {
        MiniMap& map = scene_.map;
        map.add(routeOf(branch.row, map.point(branch.start), map.point(branch.end), map.offsetScale(), 0),
                stroke.colour, map.lineWidth(stroke.width));
    }

    const SceneRequest& request_;
    const Zoom zoom_;
    const ZoomLevel& sizes_;
    const DisplaySettings display_;
    const DrawnNetwork network_;
    const SceneTexts texts_{request_, display_};
    const ScenePalette palette_{request_, display_};
    Scene scene_;
};

} // namespace

Qt::Orientation busOrientation(int bus_p) {
    return bus_p == 0 ? Qt::Horizontal : Qt::Vertical;
}

Scene sxema(const Tables& tables, const SceneRequest& request) {
    return SceneBuilder(tables, request).build();
}

} // namespace tiz::tizoc
