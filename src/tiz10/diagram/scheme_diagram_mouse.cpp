// The gestures of the viewer and the editor. A press goes to the topmost thing under the pointer, and so do
// the drag and the release that follow it.

#include "platform/diagram/prompts.h"
#include "tiz10/core/context.h"
#include "tiz10/diagram/scheme_diagram.h"

#include <cmath>

namespace tiz::tiz10 {

using namespace diagram;

namespace {

// Used both for the pointer shape and for the press itself, so the cursor changes exactly where a
// press would find a node.
constexpr double branchReach = 25;     ///< px round a node in which a press starts a branch with a new node
constexpr double connectionReach = 15; ///< px round a node in which a connection starts or ends

/// The cell where the upper left corner of a pasted fragment goes.
Cell pasteCorner(const Viewport& viewport, QPointF point) {
    // The scroll position counts grid steps, so it is turned into pixels before it joins the
    // point: 2 columns at a step of 50 px add 100 px to x.
    const QPointF scrolled(viewport.scroll.reg_g * viewport.step().width(),
                           viewport.scroll.reg_v * viewport.step().height());
    return viewport.inCells(point + scrolled) + Cell{1, 1};
}

} // namespace

Qt::CursorShape SchemeDiagram::pointerShape(QPointF pointer) const {
    const AddMode mode = addMode();
    if (mode == AddMode::None)
        return Qt::ArrowCursor;
    if (mode == AddMode::Transformer)
        return Qt::PointingHandCursor;
    const NodeShape* node =
        mode == AddMode::Branch ? nodeNear(stage_.scene(), pointer, branchReach) : nullptr;
    if (!node)
        return Qt::CrossCursor;
    // Previews the axis that stepTowards() will choose from the same offset: (10, -12) shows the
    // vertical cursor, and a tie shows the horizontal one, as it does there.
    const QPointF direction = pointer - node->box.center();
    return std::abs(direction.y()) > std::abs(direction.x()) ? Qt::SizeVerCursor : Qt::SizeHorCursor;
}

ShortcutMenu SchemeDiagram::press(Qt::MouseButton button, QPointF point) {
    const Hit hit = stage_.hit(point);
    // Stored before a handler runs, because drag() and release() go by what was pressed, even when
    // the pointer has left it since.
    pressedOn_ = hit.kind;
    stage_.press(point);
    switch (hit.kind) {
    case Hit::Frame:
        return pressFrame(button);
    case Hit::Node:
        pressNode(button, stage_.scene().shaps[hit.index].nomer);
        break;
    case Hit::Label:
        pressLabel(button, hit.index);
        break;
    case Hit::Picture:
        if (button == Qt::RightButton)
            host_.showSection(stage_.scene().pic[hit.index].record);
        break;
    // The right button works in viewer and editor alike; the left and middle ones act on the
    // background in the editor alone.
    case Hit::Background:
        if (button == Qt::RightButton)
            pressBackgroundWithRight(point);
        else if (button == Qt::LeftButton && pred_sx())
            pressBackground(point);
        else if (button == Qt::MiddleButton && pred_sx())
            return offerPaste(point);
        break;
    }
    return {};
}

void SchemeDiagram::pressBackground(QPointF point) {
    // Compares by order of declaration, so an enumerator inserted before LabelDrag would start a
    // rubber band here too. AddingTransformer matches none of the branches, because that mode
    // waits for a press on a node.
    if (reg_mouse_ <= Mouse::LabelDrag) {
        reg_mouse_ = Mouse::RubberBand;
        stage_.spanFrame(point);
    } else if (reg_mouse_ == Mouse::AddingBranch) {
        addBranchAt(point);
    } else if (reg_mouse_ == Mouse::AddingConnection) {
        // May be 0 when no usable node is near. The line is stretched all the same, and
        // releaseBackground() then refuses to store it.
        connectionStart_ = connectionEnd(point);
        stage_.stretchRubberLine(point);
    }
}

void SchemeDiagram::pressBackgroundWithRight(QPointF point) {
    const Segment* segment = segmentNear(stage_.scene(), point);
    // Set before the dialog is requested, so that a dialogClosed() arriving during that call has
    // the last word.
    reg_mouse_ = segment ? Mouse::Idle : Mouse::ScrollDrag;
    if (segment)
        host_.showSection(segment->record);
}

void SchemeDiagram::pressNode(Qt::MouseButton button, int number) {
    if (button == Qt::RightButton) {
        reg_mouse_ = Mouse::NodeDialog;
        state_.nom1 = number;
        host_.showNode(withEditor([&](auto editor) { return editor.nodeRow(number); }));
    } else if (button == Qt::LeftButton && reg_mouse_ == Mouse::AddingTransformer && number >= 0) {
        // feeder() cannot be null here: AddingTransformer is set from addMode(), which yields
        // Transformer for an OpenFeeder alone. The supply node, number 0, may carry a transformer,
        // but a shape with a negative number may not.
        const RowId transformer = Add_TR(*feeder(), journal_, number, context_.preferences.pmarka);
        state_.nom1 = feeder()->tmplin[transformer].nyzlk;
        finishAdding(transformer);
    }
}

void SchemeDiagram::pressLabel(Qt::MouseButton button, std::size_t label) {
    if (button == Qt::LeftButton) {
        reg_mouse_ = Mouse::LabelDrag;
        stage_.grabLabel(label);
    } else if (button == Qt::RightButton) {
        // The editor's answer goes straight to the stage, so the label changes its look without a
        // new build.
        stage_.markHidden(
            label, withEditor([&](auto editor) { return editor.toggleLabel(stage_.scene().labs[label]); }));
    }
}

ShortcutMenu SchemeDiagram::pressFrame(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        reg_mouse_ = Mouse::FrameDrag;
    if (button != Qt::MiddleButton)
        return {};
    // Stays set until a menu command runs or something else frees the mouse; offerPaste() offers
    // nothing in the meantime. The commands capture this, so the diagram must outlive the menu.
    reg_mouse_ = Mouse::FragmentMenu;
    const auto copy = [this](const Selection& selection) {
        reg_mouse_ = Mouse::Idle;
        withEditor([&](auto editor) { editor.buff(selection); });
    };
    const auto remove = [this](const Selection& selection) {
        reg_mouse_ = Mouse::Idle;
        withEditor([&](auto editor) { editor.deleteFragment(selection); });
    };
    return fragmentMenu(context_.user, copy, remove);
}

ShortcutMenu SchemeDiagram::offerPaste(QPointF point) {
    if (reg_mouse_ == Mouse::FragmentMenu)
        return {};
    reg_mouse_ = Mouse::Idle;
    // The corner is computed at the press and captured by value, so scrolling or zooming before
    // the choice does not shift the paste.
    return pasteMenu([this, corner = pasteCorner(stage_.viewport(), point)] {
        withEditor([&](auto editor) { editor.buffp(corner); });
    });
}

void SchemeDiagram::addBranchAt(QPointF point) {
    const NodeShape* node = nodeNear(stage_.scene(), point, branchReach);
    if (!node)
        return askForCloserPoint(context_.user);
    finishAdding(withEditor([&](auto editor) {
        // Asked before add_vtv() so that both get the same number. If the largest is 7, nom1 and
        // the new node are both 8; asked afterwards, it would be 9.
        state_.nom1 = editor.nextNumber();
        return editor.add_vtv(node->nomer, point - node->box.center());
    }));
}

// A shape with a negative number is returned without a message, so callers must test for a result
// above 0, not just for a nonzero one.
int SchemeDiagram::connectionEnd(QPointF point) const {
    const NodeShape* node = nodeNear(stage_.scene(), point, connectionReach);
    if (node && node->nomer != 0)
        return node->nomer;
    askForCloserPoint(context_.user);
    return 0;
}

void SchemeDiagram::finishAdding(RowId section) {
    // Cleared before finish(), or the build in it would arm the add mode again. The dialog comes
    // last, over a scene that already shows the new section.
    state_.padduzl = AddMode::None;
    finish();
    host_.showSection(section);
}

// Both conditions are needed: an adding state outlasts single presses, so reg_mouse_ alone does
// not tell that this drag began on the background.
void SchemeDiagram::drag(QPointF pointer) {
    if (pressedOn_ == Hit::Background && reg_mouse_ == Mouse::RubberBand)
        stage_.spanFrame(pointer);
    else if (pressedOn_ == Hit::Background && reg_mouse_ == Mouse::AddingConnection)
        stage_.stretchRubberLine(pointer);
    else if (pressedOn_ == Hit::Frame && reg_mouse_ == Mouse::FrameDrag)
        stage_.dragSelection(pointer);
    else if (pressedOn_ == Hit::Label && reg_mouse_ == Mouse::LabelDrag)
        stage_.dragLabel(pointer);
}

void SchemeDiagram::release(Qt::MouseButton button, QPointF point) {
    if (pressedOn_ == Hit::Background) {
        releaseBackground(button, point);
    } else if (pressedOn_ == Hit::Label && button == Qt::LeftButton && reg_mouse_ == Mouse::LabelDrag) {
        dropLabel(point);
    } else if (pressedOn_ == Hit::Frame) {
        if (button == Qt::LeftButton && reg_mouse_ == Mouse::FrameDrag)
            dropFrame(point);
        // Builds even if nothing was moved, which puts a refused drag back where the rows say. It
        // is not finish(), because the FragmentMenu state has to survive the release of the middle
        // button.
        refresh();
    }
}

void SchemeDiagram::releaseBackground(Qt::MouseButton button, QPointF point) {
    if (button == Qt::RightButton && reg_mouse_ == Mouse::ScrollDrag) {
        if (endScrollDrag(point))
            finish();
    } else if (button == Qt::LeftButton && reg_mouse_ == Mouse::RubberBand && stage_.frame()) {
        stage_.select(point);
    } else if (button == Qt::LeftButton && reg_mouse_ == Mouse::AddingConnection && stage_.rubberLine()) {
        // Both ends must be above 0; connectionEnd() has already told the user about an end that
        // is 0. The mode stays armed after a refusal, so the connection can be drawn again.
        if (const int end = connectionEnd(point); end > 0 && connectionStart_ > 0)
            finishAdding(withEditor([&](auto editor) { return editor.add_lin(connectionStart_, end); }));
    }
}

void SchemeDiagram::dropFrame(QPointF point) {
    const Selection& selection = stage_.selection();
    const QPointF travel = stage_.travel(point);
    // A single picked segment is bent by pixels, converted to 100 % zoom; a selection of nodes
    // moves by whole cells instead.
    if (selection.picked) {
        withEditor([&](auto editor) {
            editor.bend(*selection.picked, stage_.viewport().unzoomed(travel), state_.psector);
        });
        return;
    }
    const MoveResult result = withEditor(
        [&](auto editor) { return editor.moveNodes(selection.nodes, stage_.viewport().inCells(travel)); });
    if (result == MoveResult::CellTaken)
        context_.user.pause("Невозможно переместить выделенную область на занятое поле");
    else if (result == MoveResult::OffTheGrid)
        context_.user.pause("Невозможно переместить выделенную область на занятое поле или вне экрана");
}

void SchemeDiagram::dropLabel(QPointF point) {
    if (const Label label = stage_.dropLabel(point); label.record != noRow)
        withEditor([&](auto editor) {
            // Travel and spacing are added at the current zoom and converted together, because
            // stored label offsets do not depend on the zoom.
            editor.moveLabel(label, stage_.viewport().unzoomed(stage_.travel(point) + label.spacing));
        });
}

void SchemeDiagram::turnWheel(std::size_t node, int turn) {
    const int number = stage_.scene().shaps[node].nomer;
    const RowId row = withEditor([&](auto editor) { return editor.nodeRow(number); });
    // Leaves out the supply node, shapes with negative numbers and shapes without a node row.
    if (number <= 0 || row == noRow)
        return;
    const int length =
        std::visit([&](auto& scheme) { return stretchBus(scheme.tmpuzl, row, turn); }, scheme_);
    // Redraws this one bus at its new length instead of building the whole scene for a turn of the
    // wheel.
    stage_.resizeBus(node, length, Qt::Horizontal);
}

} // namespace tiz::tiz10
