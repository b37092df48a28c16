/*
 * Registers the result windows and commands with the shell, each under the name by which it is
 * called up. The handlers hold the shell and the context by reference, so both must live as long
 * as the commands.
 */
#include "main/results/forms/results_windows.h"

#include "main/core/context.h"
#include "main/results/forms/archive_viewer.h"
#include "main/results/forms/comparison_form.h"
#include "main/results/forms/flow_viewer.h"
#include "main/results/forms/saved_regimes_form.h"
#include "main/results/network_summary.h"
#include "main/results/regimes/comparison.h"
#include "main/results/sheets/loss_workbook.h"
#include "main/results/summary_report.h"
#include "platform/ui/shell.h"

#include <memory>

namespace tiz::mainnet {

void addResultsWindows(Shell& shell, Context& context) {
    shell.addWindow<FlowViewer>("grres", context);
    shell.addWindow<SavedRegimesForm>("menu_reg", context);
    // The choices are created once and kept alive by the lambda's shared pointer, so each
    // comparison window gets the same object and finds the settings left by the one before.
    shell.addCommand("menu_diff", [&, choices = std::make_shared<ComparisonChoices>()] {
        shell.open<ComparisonForm>("menu_diff", context, *choices);
    });
    shell.addWindow<ArchiveViewer>("read_arx", context);
    shell.addCommand("sum_sys", [&] {
        context.user.preview(summaryReport(context, sum_sys(context.tables)), Preview::NotWaiting);
    });
    shell.addCommand("potxls", [&] { potxls(context); });
}

} // namespace tiz::mainnet
