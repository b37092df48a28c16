#pragma once

#include "platform/diagram/colour.h"
#include "platform/diagram/mini_map.h"
#include "platform/diagram/route.h"
#include "platform/diagram/viewport.h"
#include "platform/tables/row_id.h"

#include <QString>

#include <optional>
#include <vector>

namespace tiz::diagram {

enum class LineStyle { Solid, Dashed, DashDot };

/// How a branch is drawn.
struct Stroke {
    Colour colour = c_black;
    double width = 1; ///< px
    LineStyle style = LineStyle::Solid;
};

/// A straight piece of a branch or of the coordinate grid.
struct Segment {
    QLineF line; ///< from its upper left end
    Stroke stroke = {};
    QString tip = {};
    RowId record = 0; ///< the branch's row; 0 for what is not a branch
    RunRole role = RunRole::None;
    bool selected = false;
};

/// The symbol of a node or a bus.
struct NodeShape {
    QRectF box;
    double cornerRadius = 0; ///< px
    Colour colour = c_white;
    QString tip = {};
    int nomer = 0; ///< node number
    bool selected = false;
};

enum class LabelOwner { Node, Branch };

struct Label {
    QRectF box;
    Colour colour = c_black;
    QString text = {}; ///< lines separated by '\n'; those that the box has no room for are not shown
    QString tip = {};
    LabelOwner owner = LabelOwner::Node;
    RowId record = 0; ///< the owner's row; 0 for a label that cannot be moved or hidden
    bool selected = false;
    QPointF spacing = {}; ///< px by which it was moved off what it would cover; a drag starts from there
    /// What it names: the box of its node or transformer, or the point of its branch that it stands by.
    std::optional<QRectF> symbol = {};
    /// A dotted line to its symbol, drawn when the spacing took it away from it, or when another symbol
    /// stands nearer to it.
    std::optional<QLineF> leader = {};
};

/// The symbol of a transformer.
struct Picture {
    QRectF box;
    QString symbol = {}; ///< name of its drawing among the icons
    QString tip = {};
    RowId record = 0; ///< the transformer's row
    bool selected = false;
};

/// All that one refresh of a diagram shows, in the pixels of its window. A scene builder makes it from
/// rows; it holds only what lies in the window. Within a list, later primitives cover earlier ones.
struct Scene {
    Viewport viewport;
    Scroll limits; ///< largest scroll position

    std::vector<Segment> lins;
    std::vector<NodeShape> shaps;
    std::vector<Label> labs;
    std::vector<Picture> pic;
    MiniMap map;

    bool view_graf = true;    ///< false when there is no diagram to draw
    bool nodesOnTop = false;  ///< nodes cover pictures and labels, so that an editor can always reach them
    bool largeLabels = false; ///< labels are set in 10 points instead of 8

    /// Adds the runs of a branch that have a length.
    void add(const Route& route, const Stroke& stroke, const QString& tip, RowId record);
};

/// The box of a branch's label before the user's offsets: just over the middle of a horizontal stretch that
/// starts at `base` and is `span` long, or, when `uprightLength` is given, to the left of the middle of a
/// vertical run down from `base`. However many lines it has, it keeps clear of its branch.
QRectF branchLabelBox(QPointF base, double span, double uprightLength, QSizeF size, const Stroke& stroke);
/// The point of that stretch or run that its label stands by.
QRectF branchLabelSymbol(QPointF base, double span, double uprightLength);

} // namespace tiz::diagram
