/*
 * Registers the windows of diagrams, data entry and results with the shell, and adds the commands
 * behind the workbook buttons. The commands keep references to the shell and the context, so both
 * must outlive them.
 */
#include "dist/app/areas.h"

#include "dist/core/context.h"
#include "dist/diagram/forms/diagram_windows.h"
#include "dist/entry/forms/entry_windows.h"
#include "dist/entry/forms/feeder_sections_form.h"
#include "dist/entry/forms/line_sections_form.h"
#include "dist/results/forms/results_windows.h"
#include "dist/results/sheets/workbooks.h"
#include "platform/ui/shell.h"

namespace tiz::dist {
namespace {

/// The workbook buttons of the centre form and of the two section editors.
void addEntryWorkbooks(Shell& shell, Context& context) {
    shell.addCommand("xcentre", [&context] { xcentre(context, context.current); });
    shell.addCommand("xuchf", [&shell, &context] {
        // The editor is looked up when the command runs, because it has to be the one now open.
        // The result is used without a check, so the command may be run only while that editor
        // exists.
        const auto* editor = shell.find<FeederSectionsForm>("uch_fid");
        xuchf(context, editor->path(), editor->shownSections());
    });
    shell.addCommand("xuchl", [&shell, &context] {
        const auto* editor = shell.find<LineSectionsForm>("uch_04");
        xuchl(context, editor->path(), editor->shownSections());
    });
}

} // namespace

void addAreas(Shell& shell, Context& context) {
    addDiagramWindows(shell, context);
    addEntryWindows(shell, context);
    addResultsWindows(shell, context);
    addEntryWorkbooks(shell, context);
}

} // namespace tiz::dist
