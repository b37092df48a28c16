#pragma once

#include "platform/diagram/hit_test.h"
#include "platform/diagram/scene.h"

#include <optional>
#include <vector>

namespace tiz::diagram {

/// What the last rubber band enclosed, each node and row once, in the order of the scene.
struct Selection {
    std::vector<int> nodes;      ///< node numbers
    std::vector<RowId> touched;  ///< branches with a marked end of a segment
    std::vector<RowId> enclosed; ///< branches with a segment marked as a whole
    /// The last segment crossed by a band that encloses no node: dragging the frame bends its branch.
    std::optional<Segment> picked;
};

/// A scene as the user sees it between two refreshes: with the selection frame and its marks, and with
/// whatever is being dragged. It changes no rows; an editor does that when a gesture ends.
class Stage {
public:
    /// Puts up a new scene, which ends the selection.
    void show(Scene scene);

    const Scene& scene() const { return shown_; }
    const Viewport& viewport() const { return shown_.viewport; }
    const std::optional<QRectF>& frame() const { return frame_; }
    const std::optional<QLineF>& rubberLine() const { return rubberLine_; }
    const Selection& selection() const { return selection_; }

    /// What receives a press at the point. The frame lies above everything.
    Hit hit(QPointF point) const;
    /// The tool tip for the point, as plain text.
    QString tip(QPointF point) const;

    /// Remembers where a gesture begins; the calls below follow its pointer.
    void press(QPointF point);
    QPointF travel(QPointF pointer) const { return pointer - pressed_; }

    void spanFrame(QPointF pointer);
    /// Ends the rubber band and marks what it encloses.
    void select(QPointF pointer);
    /// Shows the frame and the marked primitives as the drag would leave them.
    void dragSelection(QPointF pointer);

    void grabLabel(std::size_t index);
    void dragLabel(QPointF pointer);
    /// Leaves the grabbed label where it is and returns it; returns no label when it is let go where it was
    /// picked up, as by a click.
    Label dropLabel(QPointF pointer);

    /// Draws the line of a new branch from the press point.
    void stretchRubberLine(QPointF pointer);

    /// Shows a label as hidden or as shown again, without a refresh.
    void markHidden(std::size_t label, bool hidden);
    /// Stretches a node's symbol about its centre to a bus of `bus_s` further symbol sizes.
    void resizeBus(std::size_t node, int bus_s, Qt::Orientation orientation);
    /// Adds a symbol that no row stands behind, such as that of a node about to be placed.
    void addProvisional(const NodeShape& node);

private:
    struct MarkedEnds {
        bool first = false;
        bool second = false;
    };

    void markSegments(const QRectF& frame);
    /// For each label, whether a drag of the selection moves it or what it names.
    std::vector<bool> labelsMovingWithSelection() const;

    Scene shown_;
    Scene atSelection_; ///< where everything stood when the frame was finished
    std::vector<MarkedEnds> markedEnds_;
    std::vector<bool> movingLabels_; ///< by `labelsMovingWithSelection`, when the frame was finished
    Selection selection_;
    std::optional<QRectF> frame_;
    QPointF frameCorner_;
    std::optional<QLineF> rubberLine_;
    QPointF pressed_;
    std::optional<std::size_t> grabbedLabel_;
    QPointF labelCorner_;
};

} // namespace tiz::diagram
