// The gestures of the viewer and the editor. The topmost thing under a press decides which gesture begins,
// and the gesture decides what the drag and the release do.

#include "platform/diagram/prompts.h"
#include "tizoc/diagram/edits/three_winding.h"
#include "tizoc/diagram/network_diagram.h"
#include "tizoc/diagram/scene/network_scene.h"

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr double nodeReach = 15; ///< px round a node in which a new branch starts or ends

} // namespace

Qt::CursorShape NetworkDiagram::pointerShape(QPointF) const {
    // Indexed by AddMode, so the shapes must follow the order of its enumerators, with one for
    // each. In the viewer addMode() gives None whatever the shared state holds.
    constexpr std::array byAddMode{Qt::ArrowCursor, Qt::SizeAllCursor, Qt::CrossCursor,
                                   Qt::PointingHandCursor};
    return byAddMode[static_cast<std::size_t>(addMode())];
}

ShortcutMenu NetworkDiagram::press(Qt::MouseButton button, QPointF point) {
    const Hit hit = stage_.hit(point);
    stage_.press(point);
    switch (hit.kind) {
    case Hit::Frame:
        return pressFrame(button);
    case Hit::Node:
        pressNode(button, point, stage_.scene().shaps[hit.index].nomer);
        break;
    case Hit::Label:
        pressLabel(button, hit.index);
        break;
    case Hit::Picture:
        break;
    case Hit::Background:
        // pickBranch acts inside the condition: it opens the card of a branch at or near the
        // point, and a scroll drag begins only when it finds none. After a pick the other tests
        // fail, as they ask for other buttons.
        if (button == Qt::RightButton && !pickBranch(point))
            reg_mouse_ = Mouse::ScrollDrag;
        else if (button == Qt::LeftButton && pred_sx())
            pressBackground(point);
        else if (button == Qt::MiddleButton && pred_sx())
            return offerPaste(point);
        break;
    }
    return {};
}

ShortcutMenu NetworkDiagram::pressFrame(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        reg_mouse_ = Mouse::FrameDrag;
    if (button != Qt::MiddleButton)
        return {};
    // The menu's actions run when an entry is chosen, after this method has returned. They capture
    // `this`, so the diagram must still exist then, and each makes a fresh editor on the tables
    // and the journal.
    return fragmentMenu(
        context_.user, [this](const Selection& selection) { editor().buff(selection); },
        [this](const Selection& selection) {
            editor().deleteFragment(editor().rowsOf(selection.nodes), selection.touched);
        });
}

void NetworkDiagram::pressNode(Qt::MouseButton button, QPointF point, int number) {
    const RowId node = context_.tables.uzl.find({number});
    // Shapes whose number is not positive, or has no row in `uzl`, take no part in any gesture.
    if (number <= 0 || node == noRow)
        return;
    if (button == Qt::RightButton) {
        context_.browsing.nom1 = number;
        host_.showNode(node);
        // Set after the card is opened, because a rebuild during that call would put the gesture
        // back to Idle.
        reg_mouse_ = Mouse::CardOpen;
    } else if (button == Qt::LeftButton && addMode() == AddMode::Branch) {
        startBranch(point);
        context_.user.notice("Отпустите ЛКМ у нужного узла");
    } else if (button == Qt::LeftButton && addMode() == AddMode::ThreeWinding) {
        context_.browsing.nom1 = number;
        if (context_.tables.uzl[node].unom < lowestThreeWindingVoltage)
            context_.user.pause("Нет трехобмоточных тр-ров для данного класса напряжения");
        else
            host_.askThreeWinding(node);
    }
}

void NetworkDiagram::pressLabel(Qt::MouseButton button, std::size_t index) {
    const Label& label = stage_.scene().labs[index];
    if (button == Qt::LeftButton) {
        reg_mouse_ = Mouse::LabelDrag;
        stage_.grabLabel(index);
    } else if (button == Qt::RightButton && label.record != noRow) {
        stage_.markHidden(index, toggleLabel(journal_, context_.tables.uzl, context_.tables.vtv, label));
    }
}

void NetworkDiagram::pressBackground(QPointF point) {
    if (reg_mouse_ == Mouse::CardOpen)
        return;
    if (addMode() == AddMode::Node) {
        addNodeAt(point);
    } else if (addMode() == AddMode::Branch) {
        startBranch(point);
    } else if (addMode() == AddMode::None && !isOnBranch(stage_.scene(), point)) {
        reg_mouse_ = Mouse::RubberBand;
        stage_.spanFrame(point);
    }
}

bool NetworkDiagram::pickBranch(QPointF point) {
    const Segment* segment = segmentNear(stage_.scene(), point);
    if (!segment || !context_.tables.vtv.isLive(segment->record))
        return false;
    // Only a press exactly on the branch blocks background gestures until the card closes; a near
    // miss leaves them free. Both count as a pick and return true.
    reg_mouse_ = isOnBranch(stage_.scene(), point) ? Mouse::CardOpen : Mouse::Idle;
    host_.showBranch(segment->record);
    return true;
}

ShortcutMenu NetworkDiagram::offerPaste(QPointF point) {
    pickBranch(point);
    // The paste menu is offered whether or not a branch was picked, and Idle undoes the block that
    // pickBranch may have set.
    reg_mouse_ = Mouse::Idle;
    // The corner is computed now and stored in the callback, so the fragment goes to the cell that
    // was clicked even if the view has moved since.
    return pasteMenu([this, corner = stage_.viewport().nearestCell(point)] { editor().buffp(corner); });
}

void NetworkDiagram::addNodeAt(QPointF point) {
    const RowId node = editor().add_uzl(stage_.viewport().nearestCell(point), state_.defaults);
    if (node == noRow) {
        // On a taken cell the red square is drawn at the point before the message appears. The add
        // mode stays on, so the user can try another place.
        build(std::nullopt, point);
        return context_.user.pause("Эта точка занята");
    }
    context_.browsing.nom1 = context_.tables.uzl[node].n_uzl;
    finishAdding();
    host_.showNode(node);
}

int NetworkDiagram::branchEndAt(QPointF point) const {
    const Scene& scene = stage_.scene();
    // A direct hit wins over nearness; otherwise a node within 15 px will do.
    if (const Hit hit = hitTest(scene, point); hit.kind == Hit::Node)
        return scene.shaps[hit.index].nomer;
    if (const NodeShape* node = nodeNear(scene, point, nodeReach))
        return node->nomer;
    askForCloserPoint(context_.user);
    return 0;
}

void NetworkDiagram::startBranch(QPointF point) {
    // The drag begins even when no node was found. The start is then 0, which endBranch passes on
    // to add_vtv.
    reg_mouse_ = Mouse::BranchDrag;
    branchStart_ = branchEndAt(point);
}

void NetworkDiagram::endBranch(QPointF point) {
    const RowId branch = editor().add_vtv(branchStart_, branchEndAt(point), state_.defaults);
    // Without a new branch, the refresh clears the rubber line and leaves the add mode on for
    // another attempt.
    if (branch == noRow)
        return refresh();
    finishAdding();
    host_.showBranch(branch);
}

// A scroll drag has no step here; its movement is applied on release.
void NetworkDiagram::drag(QPointF pointer) {
    if (reg_mouse_ == Mouse::RubberBand)
        stage_.spanFrame(pointer);
    else if (reg_mouse_ == Mouse::FrameDrag)
        stage_.dragSelection(pointer);
    else if (reg_mouse_ == Mouse::LabelDrag)
        stage_.dragLabel(pointer);
    else if (reg_mouse_ == Mouse::BranchDrag)
        stage_.stretchRubberLine(pointer);
}

void NetworkDiagram::release(Qt::MouseButton button, QPointF point) {
    // The scroll drag ends with the right button and the other gestures with the left. CardOpen is
    // left alone, so releasing the button that opened a card does not lift the block;
    // dialogClosed() does.
    if (reg_mouse_ == Mouse::CardOpen ||
        button != (reg_mouse_ == Mouse::ScrollDrag ? Qt::RightButton : Qt::LeftButton))
        return;
    // Idle is set before the handlers run, so that whatever state they set is not overwritten
    // afterwards.
    const Mouse ended = std::exchange(reg_mouse_, Mouse::Idle);
    if (ended == Mouse::RubberBand)
        stage_.select(point);
    else if (ended == Mouse::FrameDrag)
        dropFrame(point);
    else if (ended == Mouse::LabelDrag)
        dropLabel(point);
    else if (ended == Mouse::BranchDrag)
        endBranch(point);
    else if (ended == Mouse::ScrollDrag && endScrollDrag(point))
        refresh();
}

void NetworkDiagram::dropFrame(QPointF point) {
    const Selection& selection = stage_.selection();
    const Viewport& viewport = stage_.viewport();
    const QPointF travel = stage_.travel(point);
    // A picked item is bent by the travel with the zoom taken out, while selected nodes move by
    // the travel in cells.
    if (selection.picked)
        editor().bend(*selection.picked, viewport.unzoomed(travel), state_.psector);
    else if (editor().moveNodes(selection.nodes, viewport.inCells(travel)) != MoveResult::Done)
        context_.user.pause("Невозможно переместить выделенную область на занятое поле или вне экрана");
    // Runs after a refused move too, so the picture goes back to what the tables hold. It comes
    // last because `selection` and `viewport` refer to the stage that it rebuilds.
    refresh();
}

void NetworkDiagram::dropLabel(QPointF point) {
    // The stage lets go of the label in any case, but a label without a row has nowhere to store
    // its position. The release point is clamped to the viewport first, and the spacing is added
    // before the zoom is taken out.
    if (const Label label = stage_.dropLabel(point); label.record != noRow)
        moveLabel(
            journal_, context_.tables.uzl, context_.tables.vtv, label,
            stage_.viewport().unzoomed(stage_.travel(stage_.viewport().clamped(point)) + label.spacing));
}

void NetworkDiagram::turnWheel(std::size_t node, int turn) {
    Table<Node>& uzl = context_.tables.uzl;
    const int number = stage_.scene().shaps[node].nomer;
    // `node` is the index of a shape, not a row, so the row is found through the shape's number.
    // Just this bus is resized on the stage, without a rebuild.
    if (const RowId row = uzl.find({number}); number > 0 && row != noRow)
        stage_.resizeBus(node, stretchBus(uzl, row, turn), busOrientation(uzl[row].bus_p));
}

} // namespace tiz::tizoc
