/*
 * Keeps one open scheme on screen, from choosing its feeder or 0.4 kV variant to writing the
 * working copy back. build() turns the scheme's rows, the shared DiagramState and the display
 * settings into a scene, and the commands below change rows or state and then come back to it.
 * Edits go through withEditor(), which pairs the scheme with this diagram's journal. The add mode
 * lives in DiagramState and outlasts a build, so build() sets the mouse state from it again.
 */
#include "tiz10/diagram/scheme_diagram.h"

#include "platform/base/dates.h"
#include "platform/diagram/prompts.h"
#include "tiz10/core/context.h"

#include <array>

namespace tiz::tiz10 {
namespace {

/// The ratios by which the scroll position follows a change of zoom, by level.
constexpr std::array zoomFactors{180, 120, 80, 60};

// Indexes by the enumerator's value, so zoomFactors must keep the order and length of Zoom:
// Percent150 is 0 and gives 180, Percent25 is 3 and gives 60.
int zoomFactor(Zoom level) {
    return zoomFactors[static_cast<std::size_t>(level)];
}

// The in-place tags construct the chosen alternative inside the variant, so no finished scheme has
// to be moved into it. A level other than Feeder is opened as a line.
std::variant<OpenFeeder, OpenLine> openScheme(Context& context, const KeyChain& owner) {
    using Scheme = std::variant<OpenFeeder, OpenLine>;
    if (levelOf(owner) == Level::Feeder)
        return Scheme(std::in_place_type<OpenFeeder>, context, owner);
    return Scheme(std::in_place_type<OpenLine>, context, owner);
}

/// Gives an all but empty scheme a node to start from, unless Undo could bring back another node 1.
template <class Node>
void offerFirstNode(Table<Node>& nodes) {
    // Goes by record number instead of iterating the table, because a row marked as removed still
    // counts here and may hold number 1.
    for (RowId id = 1; id <= nodes.recordCount(); ++id)
        if (nodes[id].nyzl == 1)
            return;
    nodes.edit(nodes.appendBlank()).nyzl = 1;
}

} // namespace

// The editor is let in before sections are counted, since prepareNodes() can give an empty scheme
// its first node.
bool mayOpenDiagram(Context& context, const KeyChain& owner, DiagramMode mode) {
    if (mode == DiagramMode::Edit)
        return true;
    if (levelOf(owner) == Level::Feeder)
        return !context.tables.uch_fid.under(owner).empty();
    if (!context.tables.uch_04.under(owner).empty())
        return true;
    context.user.tell("Для данной линии не заведены участки!", "Сообщение");
    return false;
}

// Context and state are held by reference and must outlive the diagram. No scene is built here;
// that waits for the first refresh().
SchemeDiagram::SchemeDiagram(Context& context, DiagramState& state, const KeyChain& owner, DiagramMode mode,
                             DiagramHost host)
    : Diagram(mode), context_(context), state_(state), host_(std::move(host)),
      pcfd_(pathOf(context.tables, owner).pcfd()), scheme_(openScheme(context, owner)) {}

// The shared state may still ask for a transformer when a 0.4 kV line is open. That counts as None
// here, while padduzl itself keeps its value.
AddMode SchemeDiagram::addMode() const {
    const bool possible =
        state_.padduzl != AddMode::Transformer || std::holds_alternative<OpenFeeder>(scheme_);
    return pred_sx() && possible ? state_.padduzl : AddMode::None;
}

QString SchemeDiagram::caption() const {
    switch (addMode()) {
    case AddMode::Transformer:
        return "Редактор схемы - добавление двухобмоточного трансформатора";
    case AddMode::Branch:
        return "Редактор схемы - добавление новой линии";
    case AddMode::Connection:
        return "Редактор схемы - добавление новой ветви";
    case AddMode::None:
        break;
    }
    if (pred_sx())
        return "Редактор схемы - корректировка схемы " + pcfd_;
    // A build that prepareNodes() refused has left a scene with view_graf false, so this test must
    // come before the captions that describe a drawing.
    if (!stage_.scene().view_graf)
        return diagram::noDiagramCaption;
    return pcfd_ +
           (reg_w_ ? " - Режимные параметры (кВт, квар, квтч, кварч). Дата расчета: "
                   : " - Схемные параметры. Дата расчета: ") +
           todayText();
}

// Two nodes are enough to draw. With fewer, the viewer gets a notice and false, while the editor
// gets a starting node and a request without colouring by loading; build() must therefore read
// display.loading after this call.
bool SchemeDiagram::prepareNodes(SceneRequest& request) {
    if (std::visit([](const auto& scheme) { return scheme.tmpuzl.count(); }, scheme_) >= 2)
        return true;
    if (!pred_sx()) {
        context_.user.notice("Cхема не задана");
        return false;
    }
    std::visit([](auto& scheme) { offerFirstNode(scheme.tmpuzl); }, scheme_);
    request.display.loading = false;
    return true;
}

// The found node is remembered so that refit() can draw it red again, whereas refresh() passes
// nullopt and so drops the mark.
void SchemeDiagram::build(std::optional<int> found) {
    found_ = found;
    SceneRequest request{.form = form_,
                         .scroll = scroll_,
                         .reg_m = state_.reg_m,
                         .pred_sx = pred_sx(),
                         .pcntu = state_.pcntu,
                         .pcntv = state_.pcntv,
                         .display = readDisplaySettings(context_.tables.comm_inf),
                         .pfind = found,
                         .textWidth = host_.textWidth};
    if (!prepareNodes(request))
        return show({.viewport = {.form = form_}, .view_graf = false});
    reg_w_ = request.display.loading;
    std::visit(
        [&](auto& scheme) {
            BuiltScene built = scheme.build(request);
            // Stores the bus lengths as drawn, so that rows and picture agree. This goes straight
            // to the table, without a journal step.
            for (const auto& [node, length] : built.raisedBuses)
                scheme.tmpuzl.edit(node).bus_s = length;
            show(std::move(built.scene));
        },
        scheme_);

    // Arms the mouse again after a build, as finish() has just set it to Idle. With no add mode
    // reg_mouse_ is left as it was.
    if (const AddMode mode = addMode(); mode != AddMode::None)
        reg_mouse_ = mode == AddMode::Transformer ? Mouse::AddingTransformer
                     : mode == AddMode::Branch    ? Mouse::AddingBranch
                                                  : Mouse::AddingConnection;
}

void SchemeDiagram::close() {
    std::visit([](const auto& scheme) { scheme.writeBack(); }, scheme_);
}

void SchemeDiagram::finish() {
    // Must precede refresh(): build() may set an adding state, which this line would otherwise
    // wipe out.
    reg_mouse_ = Mouse::Idle;
    refresh();
}

void SchemeDiagram::zoomTo(Zoom level) {
    if (level == state_.reg_m)
        return;
    // Needs the old level, so it runs before reg_m is overwritten. Going from Percent100 to
    // Percent25 passes 120 and 60.
    scroll_ = Reg_vg(scroll_, zoomFactor(state_.reg_m), zoomFactor(level));
    state_.reg_m = level;
    refresh();
}

// Pressing the Branch button while Transformer is on gives None, not Branch; a second press is
// needed to switch.
void SchemeDiagram::toggleAddMode(AddMode mode) {
    state_.padduzl = state_.padduzl == AddMode::None ? mode : AddMode::None;
    finish();
}

// Clearing the journal means that neither the new layout nor the edits before it can be undone.
void SchemeDiagram::layOutAnew() {
    if (!context_.user.agrees({"Схема будет заменена на автоматически построенную\nПродолжить?"}))
        return;
    std::visit([](auto& scheme) { scheme.layOut(); }, scheme_);
    journal_.clear(); // its steps name node rows that have been replaced
    refresh();
}

void SchemeDiagram::showFound(std::optional<int> number) {
    if (!number)
        return context_.user.notice("Такого узла нет");
    state_.nom1 = *number;
    // Calls build() directly, because refresh() would forget the number and with it the red mark.
    build(number);
}

void SchemeDiagram::findByNumber() {
    const bool exists = withEditor([&](auto editor) { return editor.nodeRow(state_.nom1) != noRow; });
    showFound(exists ? std::optional(state_.nom1) : std::nullopt);
}

void SchemeDiagram::findByName() {
    showFound(withEditor([&](auto editor) { return editor.nodeNamed(state_.nazvuv); }));
}

// An unchanged number, or a declined question, still returns true and lets the dialog close.
// Number 0 and a number already in use return false, so the user can enter another.
bool SchemeDiagram::renumberNode(int from, int to) {
    if (from != to) {
        if (from == 0 || withEditor([&](auto editor) { return editor.isInUse(to); })) {
            context_.user.pause(from == 0 ? "Нельзя менять номер балансирующего узла!"
                                          : "Такой узел уже существует в схеме");
            return false;
        }
        if (context_.user.agrees({"Переименовать узел и все присоединенные к нему ветви?"}))
            withEditor([&](auto editor) { editor.renumber(from, to); });
    }
    refresh();
    return true;
}

bool SchemeDiagram::deleteNode(int number) {
    if (number == 0) {
        context_.user.notice("Этот узел удалять нельзя");
        return false;
    }
    if (!context_.user.agrees({"Удалить узел и все присоединенные к нему ветви?"}))
        return false;
    withEditor([&](auto editor) { editor.deleteNode(number); });
    refresh();
    return true;
}

// Nodes that lose their last section go with it, as SchemeEditor::deleteSection() ends with
// del_uzl().
bool SchemeDiagram::deleteSection(RowId section) {
    if (!context_.user.agrees({"Удалить ветвь?"}))
        return false;
    withEditor([&](auto editor) { editor.deleteSection(section); });
    refresh();
    return true;
}

bool SchemeDiagram::addParallel(RowId section) {
    if (!context_.user.agrees({"Добавить параллельную ветвь?"}))
        return false;
    withEditor([&](auto editor) { editor.addParallel(section); });
    refresh();
    return true;
}

} // namespace tiz::tiz10
