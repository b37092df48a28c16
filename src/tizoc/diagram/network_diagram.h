#pragma once

#include "platform/diagram/diagram.h"
#include "tizoc/core/context.h"
#include "tizoc/diagram/diagram_state.h"
#include "tizoc/diagram/edits/network_editor.h"

namespace tiz::tizoc {

class ThreeWinding;

/// What the diagram needs of the program's windows.
struct DiagramHost {
    using Opener = std::function<void(RowId)>;

    Opener showNode = [](RowId) {};        ///< opens the card of a row of `uzl`
    Opener showBranch = [](RowId) {};      ///< and of `vtv`
    Opener askThreeWinding = [](RowId) {}; ///< opens the dialog for a transformer at a node
    std::function<int()> askStartingNode = [] { return 1; };
    diagram::TextWidth textWidth = diagram::characterCount;
};

/// The open viewer or editor of the network. Both work straight on `uzl` and `vtv`.
class NetworkDiagram : public diagram::Diagram {
public:
    NetworkDiagram(Context& context, DiagramState& state, diagram::DiagramMode mode, DiagramHost host = {});

    Context& context() const { return context_; }
    DiagramState& state() const { return state_; }
    NetworkEditor editor() { return {context_.tables, journal_}; }

    QString caption() const override;
    void refresh() override { build(std::nullopt); }
    void close() override { state_.scroll = scroll_; }
    void dialogClosed() override;
    /// After the rows of the network have been replaced, which leaves nothing to undo.
    void startAnew();

    void zoomTo(Zoom level);
    /// Turns the mode on, or any mode that is on off.
    void toggleAddMode(AddMode mode);
    void placeNextNode();
    /// Scrolls to the node and draws it and its branches in red, until the next refresh.
    void showFound(int number);
    void add(const ThreeWinding& transformer);

    Qt::CursorShape pointerShape(QPointF pointer) const override;
    diagram::ShortcutMenu press(Qt::MouseButton button, QPointF point) override;
    void drag(QPointF pointer) override;
    void release(Qt::MouseButton button, QPointF point) override;
    void turnWheel(std::size_t node, int turn) override;

private:
    /// The gesture under way. Each ends with the release of its button, or with a refresh.
    enum class Mouse {
        Idle,
        RubberBand,
        FrameDrag,
        LabelDrag,
        BranchDrag,
        ScrollDrag,
        CardOpen, ///< no gesture starts on the background until the card closes
    };

    AddMode addMode() const { return pred_sx() ? state_.padduzl : AddMode::None; }
    /// `newNode` is where the red square of the node about to be added lies.
    void build(std::optional<int> found, QPointF newNode = {});
    void refit() override { build(found_); }
    void finishAdding();

    diagram::ShortcutMenu pressFrame(Qt::MouseButton button);
    void pressNode(Qt::MouseButton button, QPointF point, int number);
    void pressLabel(Qt::MouseButton button, std::size_t label);
    void pressBackground(QPointF point);
    /// Opens the card of the branch at or near the point; false when there is none.
    bool pickBranch(QPointF point);
    diagram::ShortcutMenu offerPaste(QPointF point);

    void addNodeAt(QPointF point);
    void startBranch(QPointF point);
    /// The node at or near one end of a new branch; 0, with a message, when there is none.
    int branchEndAt(QPointF point) const;
    void endBranch(QPointF point);
    void dropFrame(QPointF point);
    void dropLabel(QPointF point);

    Context& context_;
    DiagramState& state_;
    DiagramHost host_;
    Mouse reg_mouse_ = Mouse::Idle;
    int branchStart_ = 0;      ///< the node at which the branch being drawn was pressed
    std::optional<int> found_; ///< the node that the last build showed as found
};

} // namespace tiz::tizoc
