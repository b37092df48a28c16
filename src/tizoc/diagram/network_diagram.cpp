/*
 * Keeps the picture of the network in step with its tables. Refreshes, finds and refits all end in
 * build, which turns the tables, the view settings and the scroll position into a new scene. The
 * DiagramState is held by reference and shared with the toolbar; the constructor takes the scroll
 * position from it and close() gives it back. Methods that change the state or the rows do so
 * first and rebuild afterwards, because build reads both.
 */
#include "tizoc/diagram/network_diagram.h"

#include "platform/base/dates.h"
#include "platform/diagram/prompts.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/diagram/edits/three_winding.h"
#include "tizoc/diagram/layout.h"
#include "tizoc/diagram/scene/network_scene.h"

#include <algorithm>
#include <utility>

namespace tiz::tizoc {

using namespace diagram;

namespace {

QString editorCaption(AddMode mode) {
    switch (mode) {
    case AddMode::Node:
        return "Редактор схемы - добавление нового узла";
    case AddMode::Branch:
        return "Редактор схемы - добавление новой ветви";
    case AddMode::ThreeWinding:
        return "Редактор схемы - добавление трехобмоточного трансфориатора";
    case AddMode::None:
        break;
    }
    return "Редактор схемы - корректировка схемы";
}

QString colouringCaption(Colouring colouring) {
    switch (colouring) {
    case Colouring::Districts:
        return " - Названия и районы. Дата расчета: ";
    case Colouring::Regime:
        return " - Режимные параметры (кВ,МВт, мвар). Дата расчета: ";
    case Colouring::Scheme:
        break;
    }
    return " - Схемные параметры. Дата расчета: ";
}

} // namespace

NetworkDiagram::NetworkDiagram(Context& context, DiagramState& state, DiagramMode mode, DiagramHost host)
    : Diagram(mode), context_(context), state_(state), host_(std::move(host)) {
    scroll_ = state.scroll;
    // The viewer offers no grid button, so a grid left on by the editor is switched off here.
    if (!pred_sx())
        state.view.psetka = false;
}

QString NetworkDiagram::caption() const {
    if (pred_sx())
        return editorCaption(addMode());
    if (!stage_.scene().view_graf)
        return noDiagramCaption;
    const QString caption = context_.scheme.shownPath() + colouringCaption(state_.view.reg_w) + todayText();
    const QString failure = flowFailureNote(context_.tables);
    return failure.isEmpty() ? caption : caption + ". " + failure;
}

void NetworkDiagram::build(std::optional<int> found, QPointF newNode) {
    constexpr QSizeF newNodeSize(10, 10);
    // A rebuild replaces the scene that a gesture was working on, so it drops the gesture,
    // CardOpen included.
    reg_mouse_ = Mouse::Idle;
    // Kept for refit(), which redraws with the same node marked, whereas refresh() clears the
    // mark.
    found_ = found;
    // `lookAt` is taken out of the state as it is passed on, so it steers one build and not the
    // next.
    show(sxema(context_.tables, {.form = form_,
                                 .scroll = scroll_,
                                 .view = state_.view,
                                 .pred_sx = pred_sx(),
                                 .solved = isSolved(lastFlowOutcome(context_.tables)),
                                 .pfind = found,
                                 .lookAt = std::exchange(state_.lookAt, std::nullopt),
                                 .pt_sr = context_.options.pt_sr,
                                 .hours = context_.period.hours(),
                                 .textWidth = host_.textWidth}));
    // This can switch the flag on but not off. The toolbar enables its button for placing a node
    // by it.
    state_.kl_shm |=
        std::ranges::any_of(context_.tables.uzl, [](const Node& node) { return !cellOf(node).placed(); });
    if (addMode() == AddMode::Node)
        stage_.addProvisional({{newNode, newNodeSize}, 0, c_red, "Новый узел"});
}

void NetworkDiagram::dialogClosed() {
    if (reg_mouse_ == Mouse::CardOpen)
        reg_mouse_ = Mouse::Idle;
}

void NetworkDiagram::startAnew() {
    journal_.clear();
    refresh();
}

void NetworkDiagram::zoomTo(Zoom level) {
    const Zoom before = std::exchange(state_.view.reg_m, level);
    if (before == level)
        return;
    // The scroll position is in terms of the old zoom, so it is converted before refresh() builds
    // with the new one.
    scroll_ = Reg_vg(scroll_, sizesAt(before).scrollFactor, sizesAt(level).scrollFactor);
    refresh();
}

void NetworkDiagram::toggleAddMode(AddMode mode) {
    // Pressing F4 while the node mode is on gives None, not the branch mode; a second press then
    // turns that on.
    state_.padduzl = state_.padduzl == AddMode::None ? mode : AddMode::None;
    refresh();
}

void NetworkDiagram::finishAdding() {
    state_.padduzl = AddMode::None;
    refresh();
}

void NetworkDiagram::placeNextNode() {
    // An empty result covers a network with nothing left to place as well as one where no unplaced
    // node has a placed neighbour.
    if (const std::optional<int> placed = graf0(context_, journal_, host_.askStartingNode))
        showFound(*placed);
    else
        refresh();
}

void NetworkDiagram::showFound(int number) {
    context_.browsing.nom1 = number;
    build(number);
}

void NetworkDiagram::add(const ThreeWinding& transformer) {
    context_.closeWindowsOf(context_.tables.kat_tr);
    // The new rows go through the journal, and finishAdding then draws them with the add mode
    // already off.
    transformer.add(journal_);
    finishAdding();
}

} // namespace tiz::tizoc
