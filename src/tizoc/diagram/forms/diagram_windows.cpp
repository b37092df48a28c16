#include "tizoc/diagram/forms/diagram_windows.h"

#include "platform/diagram/forms/scene_painter.h"
#include "platform/diagram/forms/window_names.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/diagram/forms/branch_card.h"
#include "tizoc/diagram/forms/display_settings_form.h"
#include "tizoc/diagram/forms/node_card.h"
#include "tizoc/diagram/forms/search_form.h"
#include "tizoc/diagram/forms/starting_node_form.h"
#include "tizoc/diagram/forms/three_winding_form.h"
#include "tizoc/diagram/forms/toolbar.h"
#include "tizoc/diagram/layout.h"

namespace tiz::tizoc {

using namespace diagram;

namespace {

DiagramHost hostIn(Shell& shell) {
    return {
        .showNode =
            [&shell](RowId node) { showRow<NodeCard, NetworkDiagram>(shell, window::nodeCard, node); },
        .showBranch =
            [&shell](RowId branch) {
                showRow<BranchCard, NetworkDiagram>(shell, window::branchCard, branch);
            },
        .askThreeWinding =
            [&shell](RowId node) {
                shell.open<ThreeWindingForm>(window::threeWinding, *openDiagram<NetworkDiagram>(shell), node);
            },
        .askStartingNode =
            [&shell] {
                int number = 1;
                shell.open<StartingNodeForm>(window::startingNode, number);
                return number;
            },
        .textWidth = labelTextWidth,
    };
}

} // namespace

void addDiagramWindows(Shell& shell, Context& context) {
    const auto state = std::make_shared<DiagramState>(); // lives as long as the shell's commands
    const auto addOpener = [&](const QString& name, DiagramMode mode) {
        shell.addCommand(name, [&shell, &context, state, name, mode] {
            if (!DiagramWindow::find(shell))
                DiagramWindow::open(shell, name,
                                    std::make_shared<NetworkDiagram>(context, *state, mode, hostIn(shell)),
                                    {window::nodeCard, window::branchCard, window::search});
        });
    };
    addOpener(diagram::window::viewer, DiagramMode::View);
    addOpener(diagram::window::editor, DiagramMode::Edit);
    // A new layout opens where it starts, at the balancing node, which may lie far down. It also ends the
    // open editor's undo: the journal holds cells as they were before, and undoing after the layout would
    // put nodes back into cells of the old layout among those of the new.
    shell.addCommand(window::layOut, [&shell, &context, state] {
        state->lookAt = graf(context);
        if (const auto diagram = openDiagram<NetworkDiagram>(shell); diagram && state->lookAt)
            diagram->startAnew();
    });
    addCompanion<SearchForm, NetworkDiagram>(shell, window::search);
    addCompanion<DisplaySettingsForm, NetworkDiagram>(shell, diagram::window::displaySettings);
    addToolbar(shell, context, *state, window::search);
    context.networkReplaced = [&shell] {
        if (const auto diagram = openDiagram<NetworkDiagram>(shell))
            diagram->startAnew();
    };
}

} // namespace tiz::tizoc
