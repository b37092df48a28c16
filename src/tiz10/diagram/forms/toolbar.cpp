/*
 * Fills the toolbar through DiagramTools: first the tools that are there without a diagram, then
 * zoom, windows, undo, layout, editing modes, label ticks and snapshot. Actions look up the open
 * diagram when they run, because the toolbar is built once while diagrams open and close. Check
 * marks and the zoom level are read from the shared DiagramState.
 */
#include "tiz10/diagram/forms/toolbar.h"

#include "platform/diagram/forms/diagram_tools.h"
#include "platform/diagram/forms/diagram_window.h"
#include "platform/ui/shell.h"
#include "shared/forms/shared_windows.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/diagram/scheme_diagram.h"

namespace tiz::tiz10 {

using namespace diagram;

namespace {

void addPermanentTools(DiagramTools& tools) {
    tools.addAlways("transformer_catalogue", "Справочник трансформаторов", window::transformers);
    tools.addAlways("line_catalogue", "Справочник линий", window::wires);
    tools.addAlways("period_settings", "Общая информация о расчете", window::settings);
    tools.addAlways("calculator", "Калькулятор", shared::window::calculator);
    tools.addAlways("manual", "Инструкция", shared::window::manual);
}

// A press only asks the diagram to toggle the mode. The check mark is derived from padduzl, so it
// also follows a mode that was changed elsewhere, for example by the diagram itself.
void addModeTools(DiagramTools& tools, Shell& shell, const DiagramState& state) {
    const auto add = [&](AddMode mode, const QString& icon, const QString& tip) -> Command& {
        return tools
            .add(ShownIn::Editor, icon, tip,
                 [&shell, mode] { openDiagram<SchemeDiagram>(shell)->toggleAddMode(mode); })
            .checkedWhen([&state, mode] { return state.padduzl == mode; });
    };
    const auto editsFeeder = [&shell] {
        // This condition can be evaluated with no diagram open, so the pointer is tested before
        // pred_sx() and feeder() are called on it.
        const auto scheme = openDiagram<SchemeDiagram>(shell);
        return scheme && scheme->pred_sx() && scheme->feeder();
    };
    tools.addSeparator(ShownIn::Editor);
    add(AddMode::Transformer, "add_transformer", "Добавить двухобмоточный трансформатор (F3)")
        .visibleWhen(editsFeeder)
        .enabledWhen(editsFeeder)
        .key("F3");
    add(AddMode::Branch, "add_branch", "Добавить новую ветвь с узлом (F4)").key("F4");
    add(AddMode::Connection, "add_connection", "Добавить новую соединительную ветвь (F6)").key("F6");
}

} // namespace

// The lambdas keep references to shell and state, so both must outlive the toolbar.
void addToolbar(Shell& shell, Context& context, DiagramState& state, const QString& searchWindow) {
    DiagramTools tools(shell);
    addPermanentTools(tools);
    // The level travels as an int and is cast back to Zoom, so this list has to keep the order of
    // that enum, largest scale first.
    tools.addZoom(
        {150, 100, 70, 25}, [&state] { return static_cast<int>(state.reg_m); },
        [&shell](int level) { openDiagram<SchemeDiagram>(shell)->zoomTo(static_cast<Zoom>(level)); });
    tools.addWindows(searchWindow, "Открыть и закрыть окно с настройкой отображения (Двойной клик)");
    tools.addUndoAndRedo();
    tools.addSeparator(ShownIn::Editor);
    tools.add(ShownIn::Editor, "auto_layout", "Автоматическое построение схемы",
              [&shell] { openDiagram<SchemeDiagram>(shell)->layOutAnew(); });
    tools.addSector(state.psector);
    addModeTools(tools, shell, state);
    tools.addLabelTicks(state.pcntu, state.pcntv);
    tools.addSnapshot(context.folder.path(), "Произошла ошибка при создании снимка!");
}

} // namespace tiz::tiz10
