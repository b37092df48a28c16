#include "main/calc/forms/flow_windows.h"

#include "main/calc/flow/plain_run.h"
#include "main/calc/flow/power_loss_report.h"
#include "main/calc/forms/corona_form.h"
#include "main/calc/forms/process_window.h"
#include "main/calc/forms/variants_form.h"
#include "main/core/context.h"
#include "platform/ui/look.h"
#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"

namespace tiz::mainnet {

void addFlowWindows(Shell& shell, Context& context) {
    context.runWindow = std::make_unique<ProcessWindow>(shell);
    shell.addCommand("UR", [&] {
        shell.close("grres"); // the viewer of the results that this run replaces
        UR(context);
        // A good run is over in a blink and has no message of its own.
        showInStatusLine(shell.mainWindow(), isSolved(context.calculation.kon) ? "Расчет УР окончен" : "");
    });
    shell.addCommand("poterip", [&] { context.user.preview(powerLossReport(context)); });
    shell.addWindow<CoronaForm>("korona", context);
    shell.addWindow<VariantsForm>("avto_ur", context);
}

} // namespace tiz::mainnet
