#pragma once

#include "platform/diagram/diagram.h"
#include "tiz10/diagram/diagram_state.h"
#include "tiz10/diagram/scheme_editor.h"

#include <variant>

namespace tiz::tiz10 {

using diagram::DiagramMode;

/// What a diagram needs of the program's windows.
struct DiagramHost {
    std::function<void(RowId)> showNode = [](RowId) {};    ///< opens the dialog of a row of `tmpuzl`
    std::function<void(RowId)> showSection = [](RowId) {}; ///< and of `tmplin`
    diagram::TextWidth textWidth = diagram::characterCount;
};

/// Whether the diagram of a feeder or a 0.4 kV line can be opened. There is nothing to view of a scheme
/// without sections; for a 0.4 kV line the user is told so.
bool mayOpenDiagram(Context& context, const KeyChain& owner, DiagramMode mode);

/// The open diagram of one feeder or one 0.4 kV line. It works on a copy of the scheme, which the viewer
/// can change too, and writes it back when it closes.
class SchemeDiagram : public diagram::Diagram {
public:
    SchemeDiagram(Context& context, DiagramState& state, const KeyChain& owner, DiagramMode mode,
                  DiagramHost host = {});

    Context& context() const { return context_; }
    DiagramState& state() const { return state_; }
    /// One of the two is null.
    OpenFeeder* feeder() { return std::get_if<OpenFeeder>(&scheme_); }
    OpenLine* line() { return std::get_if<OpenLine>(&scheme_); }

    QString caption() const override;
    void refresh() override { build(std::nullopt); }
    void close() override;

    // The toolbar's commands
    void zoomTo(Zoom level);
    /// Turns the mode on, or any mode that is on off.
    void toggleAddMode(AddMode mode);
    void layOutAnew();

    // The commands of the dialogs. Those with a result return whether the dialog is done with.
    void findByNumber();
    void findByName();
    bool renumberNode(int from, int to);
    bool deleteNode(int number);
    bool deleteSection(RowId section);
    bool addParallel(RowId section);
    void dialogClosed() override { reg_mouse_ = Mouse::Idle; }

    Qt::CursorShape pointerShape(QPointF pointer) const override;
    diagram::ShortcutMenu press(Qt::MouseButton button, QPointF point) override;
    void drag(QPointF pointer) override;
    void release(Qt::MouseButton button, QPointF point) override;
    void turnWheel(std::size_t node, int turn) override;

private:
    /// What the mouse is doing. The first four leave it free for a new rubber band; the others last until
    /// their work is done, a dialog closes or an add button is pressed.
    enum class Mouse {
        Idle,
        RubberBand,
        FrameDrag,
        LabelDrag,
        AddingTransformer,
        AddingBranch,
        AddingConnection,
        NodeDialog,
        ScrollDrag,
        FragmentMenu,
    };

    /// Calls `edit` with the SchemeEditor of the scheme's kind.
    template <class Edit>
    auto withEditor(Edit edit) {
        return std::visit([&](auto& scheme) { return edit(SchemeEditor(scheme, journal_)); }, scheme_);
    }

    void build(std::optional<int> found);
    void refit() override { build(found_); }
    /// Returns false when the viewer has no scheme to draw.
    bool prepareNodes(SceneRequest& request);
    AddMode addMode() const;
    void showFound(std::optional<int> number);
    /// Ends an edit: frees the mouse and refreshes.
    void finish();
    void finishAdding(RowId section);

    void pressBackground(QPointF point);
    void pressBackgroundWithRight(QPointF point);
    void pressNode(Qt::MouseButton button, int number);
    void pressLabel(Qt::MouseButton button, std::size_t label);
    diagram::ShortcutMenu pressFrame(Qt::MouseButton button);
    diagram::ShortcutMenu offerPaste(QPointF point);
    void addBranchAt(QPointF point);
    /// The node at one end of a new connection; 0, with a message, when there is none or it is the supply
    /// node.
    int connectionEnd(QPointF point) const;
    void releaseBackground(Qt::MouseButton button, QPointF point);
    void dropFrame(QPointF point);
    void dropLabel(QPointF point);

    Context& context_;
    DiagramState& state_;
    DiagramHost host_;
    std::optional<int> found_; ///< the node that the last build showed as found
    QString pcfd_;             ///< name of the feeder, also for one of its 0.4 kV lines
    std::variant<OpenFeeder, OpenLine> scheme_;
    bool reg_w_ = false; ///< the last scene was coloured by loading

    Mouse reg_mouse_ = Mouse::Idle;
    diagram::Hit::Kind pressedOn_ = diagram::Hit::Background; ///< receives the drag and the release too
    int connectionStart_ = 0;
};

} // namespace tiz::tiz10
