#include "tizoc/calc/forms/flow_windows.h"

#include "platform/ui/look.h"
#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/flow/power_loss_report.h"
#include "tizoc/calc/forms/corona_form.h"
#include "tizoc/calc/forms/process_window.h"
#include "tizoc/calc/forms/variants_form.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/later_windows.h"

namespace tiz::tizoc {

void addFlowWindows(Shell& shell, Context& context) {
    context.runWindow = std::make_unique<ProcessWindow>(shell);
    shell.addCommand(window::powerFlow, [&] {
        shell.close(window::flowViewer); // the viewer of the results that this run replaces
        UR(context);
        // A good run is over in a blink and has no message of its own.
        showInStatusLine(shell.mainWindow(), isSolved(context.calculation.kon) ? "Расчет УР окончен" : "");
    });
    shell.addCommand(window::powerLosses, [&] { context.user.preview(powerLossReport(context)); });
    shell.addWindow<CoronaForm>(window::corona, context);
    shell.addWindow<VariantsForm>(window::variants, context);
}

} // namespace tiz::tizoc
