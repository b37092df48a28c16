/*
 * Fills the toolbar with tools that call back into the shell, the shared diagram state or the open
 * diagram. addToolbar hands one DiagramTools to the helpers in turn, the permanent tools first. A
 * callback either writes to the view settings and then refreshes the diagram, or calls a
 * NetworkDiagram method that rebuilds it, while checked and enabled marks are read back from the
 * state. The DiagramTools object ends with the call, but the callbacks run later and hold the
 * shell and the state by reference, so both must outlive the toolbar.
 */
#include "tizoc/diagram/forms/toolbar.h"

#include "platform/diagram/forms/diagram_tools.h"
#include "platform/diagram/forms/diagram_window.h"
#include "shared/forms/shared_windows.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/diagram/network_diagram.h"

#include <QAction>

namespace tiz::tizoc {

using namespace diagram;

namespace {

/// Only for buttons that are enabled, and so have a diagram.
NetworkDiagram& diagramOf(const Shell& shell) {
    return *openDiagram<NetworkDiagram>(shell);
}

void addPermanentTools(DiagramTools& tools) {
    tools.addAlways("transformer_catalogue", "Справочник трансформаторов", window::transformers);
    tools.addAlways("line_catalogue", "Справочник линий", window::wires);
    tools.addAlways("districts", "Информация о районах", window::districts);
    tools.addAlways("period_settings", "Общая информация о расчете", window::settings);
    tools.addAlways("calculator", "Калькулятор", shared::window::calculator);
    tools.addAlways("manual", "Инструкция", shared::window::manual);
}

void addArrangingTools(DiagramTools& tools, Shell& shell, DiagramState& state) {
    const auto toggleGrid = [&] {
        state.view.psetka = !state.view.psetka;
        // The view settings are read when the scene is built, so the flipped flag shows only after
        // a refresh.
        diagramOf(shell).refresh();
    };
    const auto placeNode = [&shell] { diagramOf(shell).placeNextNode(); };
    tools.addSeparator(ShownIn::Editor);
    tools.add(ShownIn::Editor, "coordinate_grid", "Координатная сетка", toggleGrid).checkedWhen([&state] {
        return state.view.psetka;
    });
    tools.addSector(state.psector);
    tools.add(ShownIn::Editor, "place_node", "Добавление узла, координаты которого не заданы (F6)", placeNode)
        .enabledWhen([&state] { return state.kl_shm; });
    // The key is bound apart from the button, so the button's enabledWhen condition is not
    // attached to it. With every node placed, graf0 answers with a notice.
    tools.addKey(ShownIn::Editor, "F6", placeNode);
}

void addModeTools(DiagramTools& tools, Shell& shell, const DiagramState& state) {
    const auto add = [&](AddMode mode, const QString& icon, const QString& tip, const QString& key) {
        // `mode` is captured by value because it is a parameter of `add`, gone by the time the
        // button is clicked.
        tools.add(ShownIn::Editor, icon, tip, [&shell, mode] { diagramOf(shell).toggleAddMode(mode); })
            .checkedWhen([&state, mode] { return state.padduzl == mode; })
            .key(key);
    };
    tools.addSeparator(ShownIn::Editor);
    add(AddMode::Node, "add_node", "Добавить новый узел (F3)", "F3");
    add(AddMode::Branch, "add_connection", "Добавить новую ветвь (F4)", "F4");
    add(AddMode::ThreeWinding, "add_three_winding", "Добавить трехобмоточный трансформатор (F5)", "F5");
}

void addResultTools(DiagramTools& tools, Shell& shell, DiagramState& state) {
    // The run replaces the figures that the diagram shows, or leaves none after a failure.
    const auto runPowerFlow = [&shell] {
        shell.open(window::powerFlow);
        // Looked up after the window call returns and tested for null, where diagramOf would
        // dereference it at once.
        if (const auto diagram = openDiagram<NetworkDiagram>(shell))
            diagram->refresh();
    };
    QAction& powerFlow = tools.add(ShownIn::Viewer, {}, "УР", runPowerFlow).entry();
    powerFlow.setIcon({});
    powerFlow.setToolTip("Расчет установившегося режима");
    tools.addList(ShownIn::Viewer, {"Схемные параметры", "Названия и районы", "Режимные параметры"},
                  [&](int index) {
                      // The index is cast as it stands, so the entries above must keep the order
                      // of the Colouring enumerators.
                      state.view.reg_w = static_cast<Colouring>(index);
                      diagramOf(shell).refresh();
                  });
}

} // namespace

void addToolbar(Shell& shell, Context& context, DiagramState& state, const QString& searchWindow) {
    DiagramTools tools(shell);
    addPermanentTools(tools);
    // Both callbacks convert between Zoom and int by a plain cast, so a change to the enumerators'
    // values must be matched here.
    tools.addZoom(
        {150, 100, 70, 50, 25}, [&state] { return static_cast<int>(state.view.reg_m); },
        [&shell](int level) { diagramOf(shell).zoomTo(static_cast<Zoom>(level)); });
    tools.addWindows(searchWindow,
                     "Открыть и закрыть окно с настройкой отображения (двойной клик мыши на схеме)");
    tools.addUndoAndRedo();
    addArrangingTools(tools, shell, state);
    addModeTools(tools, shell, state);
    tools.addLabelTicks(state.view.pcntu, state.view.pcntv);
    addResultTools(tools, shell, state);
    tools.addSnapshot(context.folder.path(), "Ошибка создания картинки!");
}

} // namespace tiz::tizoc
