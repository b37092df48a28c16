#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/schemes.h"
#include "tiz10/diagram/scene/scene_request.h"

#include <array>
#include <set>
#include <vector>

namespace tiz::tiz10 {

constexpr double besideNode = 5; ///< px from a node's centre to its label and its first transformer
constexpr double narrowestSectionLabel = 10; ///< characters

/// The sizes of one zoom level, px.
struct ZoomStyle {
    diagram::GridScale grid;
    double nodeSize;
    double labelCap; ///< the greatest width of the label of a node or a transformer
};

/// The node in whose row the middle of a line runs, when the two stand in different rows.
enum class Bend { AtEndNode, AtUpperNode };

/// What differs between the drawings of feeders and of 0.4 kV lines, apart from texts and colours.
struct SchemeStyle {
    std::array<ZoomStyle, 4> zooms;
    Bend bend;
    int searchMargin;         ///< px by which a found node's cell is kept inside the window
    double areaPerPixel;      ///< mm² of cross-section that make a line one pixel wider
    bool unplacedGetOwnCells; ///< nodes without a cell are drawn beyond the others, not left out
};

/// A node row with the cell that it is drawn in.
struct PlacedNode {
    RowId record;
    const SchemeNode* row;
    diagram::Cell cell;
};

/// The text of a label with the room that it needs.
struct LabelText {
    QStringList lines;
    QSizeF size{0, 0};
};

/// How a line section looks.
struct BranchLook {
    diagram::Colour colour;
    diagram::Colour inkColour; ///< of its label and its line on the mini-map
    double crossSection;       ///< mm²
    QString tip;
    LabelText label;
};

/// The limits between the colours of nodes in a diagram that shows loading, in rising order.
struct VoltageBounds {
    double veryLow, low, high, veryHigh;
};

diagram::Colour voltageColour(double voltage, const VoltageBounds& bounds);

/// "Узел  7: name", the first line of a node's tool tip.
QString nodeTitle(const SchemeNode& node);

/// A scene in the making, with the steps that the builders of both kinds of scheme share.
class SceneDraft {
public:
    template <class Node>
    SceneDraft(const SceneRequest& request, const SchemeStyle& style, const Table<Node>& nodes)
        : request_(request), style_(style), zoom_(style.zooms[static_cast<std::size_t>(request.reg_m)]) {
        for (const RowId id : nodes.ids())
            nodes_.push_back({id, &nodes[id], {}});
        placeNodes();
        frameWindow();
    }

    /// In the order of their numbers.
    const std::vector<PlacedNode>& nodes() const { return nodes_; }
    const ZoomStyle& zoom() const { return zoom_; }
    diagram::Scene& scene() { return built_.scene; }
    QPointF centre(const PlacedNode& node) const { return built_.scene.viewport.centre(node.cell); }
    bool shows(const PlacedNode& node) const { return built_.scene.viewport.showsNode(node.cell); }
    bool isSought(const PlacedNode& node) const { return request_.pfind == node.row->nyzl; }
    /// The two smallest levels have no room for most texts.
    bool isSmall() const { return request_.reg_m >= Zoom::Percent70; }

    /// The first line of a node's label in the viewer.
    QString nodeName(const SchemeNode& node) const;
    /// A label of the viewer, as large as its lines.
    LabelText viewLabel(const QStringList& lines, double fewestCharacters = 0) const;
    /// A label of the editor: a handle that shows its first line only.
    LabelText editLabel(const QStringList& lines) const;

    /// Draws a node whose bus is at least `shortestBus` long; a square one when that is above 0. The bus
    /// is centred on the node and then moved `shift` node sizes to the right. Returns the drawn box.
    QRectF addNode(const PlacedNode& node, int shortestBus, double shift, diagram::Colour colour,
                   const QString& tip);
    /// Adds the label of a node or a transformer, moved by the row's offsets and cut to the width limit.
    void addLabel(diagram::Label label, const LabelText& text, QPointF corner,
                  const LabelPlacement& placement);
    /// Draws a line section with its label, in the window and on the mini-map.
    void addBranch(RowId record, const SchemeSection& section, const BranchLook& look);

    BuiltScene finish();

private:
    void placeNodes();
    void frameWindow();
    /// A number that no node has stands for the first node.
    diagram::Cell cellOfNumber(int number) const;
    /// Whether a node stands on the way from the cell along its row to the column, that column included.
    bool meetsNode(diagram::Cell from, int column) const;
    /// The end of a line that its middle is level with. That is the one that `bend` names, unless the line
    /// would then run into a third node, and seem to leave from there, while the other end's row is free.
    diagram::Cell levelEnd(diagram::Cell start, diagram::Cell end, Bend bend) const;
    void addBranchLabel(RowId record, const SchemeSection& section, const BranchLook& look, const QRectF& box,
                        const QRectF& symbol);
    void addToMap(const SchemeSection& section, const diagram::Stroke& stroke, diagram::Colour colour);

    const SceneRequest& request_;
    const SchemeStyle& style_;
    const ZoomStyle& zoom_;
    std::vector<PlacedNode> nodes_;
    std::set<diagram::Cell> takenCells_;
    diagram::Cell extent_;
    BuiltScene built_;
};

} // namespace tiz::tiz10
