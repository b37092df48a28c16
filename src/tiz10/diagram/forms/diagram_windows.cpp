#include "tiz10/diagram/forms/diagram_windows.h"

#include "platform/diagram/forms/diagram_window.h"
#include "platform/diagram/forms/scene_painter.h"
#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/diagram/forms/display_settings_form.h"
#include "tiz10/diagram/forms/node_dialog.h"
#include "tiz10/diagram/forms/node_search.h"
#include "tiz10/diagram/forms/section_dialogs.h"
#include "tiz10/diagram/forms/toolbar.h"
#include "tiz10/diagram/scheme_diagram.h"

namespace tiz::tiz10 {

using namespace diagram;

namespace {

DiagramHost hostIn(Shell& shell, Level level) {
    return {.showNode =
                [&shell](RowId row) { showRow<NodeDialog, SchemeDiagram>(shell, window::nodeDialog, row); },
            .showSection =
                [&shell, level](RowId row) {
                    if (level == Level::Feeder)
                        showRow<FeederSectionDialog, SchemeDiagram>(shell, window::feederSectionDialog, row);
                    else
                        showRow<LineSectionDialog, SchemeDiagram>(shell, window::lineSectionDialog, row);
                },
            .textWidth = labelTextWidth};
}

void openSchemeDiagram(Shell& shell, Context& context, DiagramState& state, Level level, DiagramMode mode) {
    const KeyChain owner = keyAt(context.current.key, level);
    if (DiagramWindow::find(shell) || !mayOpenDiagram(context, owner, mode))
        return;
    DiagramWindow::open(
        shell, mode == DiagramMode::Edit ? diagram::window::editor : diagram::window::viewer,
        std::make_shared<SchemeDiagram>(context, state, owner, mode, hostIn(shell, level)),
        {window::nodeDialog, window::feederSectionDialog, window::lineSectionDialog, window::nodeSearch});
}

} // namespace

void addDiagramWindows(Shell& shell, Context& context) {
    const auto state = std::make_shared<DiagramState>(); // lives as long as the shell's commands
    const auto addOpener = [&](const QString& name, Level level, DiagramMode mode) {
        shell.addCommand(name, [&shell, &context, state, level, mode] {
            openSchemeDiagram(shell, context, *state, level, mode);
        });
    };
    addOpener(window::feederDiagram, Level::Feeder, DiagramMode::View);
    addOpener(window::feederDiagramEditor, Level::Feeder, DiagramMode::Edit);
    addOpener(window::lineDiagram, Level::Line, DiagramMode::View);
    addOpener(window::lineDiagramEditor, Level::Line, DiagramMode::Edit);
    addCompanion<NodeSearch, SchemeDiagram>(shell, window::nodeSearch);
    addCompanion<DisplaySettingsForm, SchemeDiagram>(shell, diagram::window::displaySettings);
    addToolbar(shell, context, *state, window::nodeSearch);
}

} // namespace tiz::tiz10
