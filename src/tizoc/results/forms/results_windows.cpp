/*
 * Registers the windows and commands of the results with the shell under fixed names, by which
 * other forms open them. The handlers hold shell and context by reference, so both must outlive
 * the registrations.
 */
#include "tizoc/results/forms/results_windows.h"

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/results/forms/archive_viewer.h"
#include "tizoc/results/forms/comparison_form.h"
#include "tizoc/results/forms/flow_viewer.h"
#include "tizoc/results/forms/saved_regimes_form.h"
#include "tizoc/results/network_summary.h"
#include "tizoc/results/regimes/comparison.h"
#include "tizoc/results/sheets/loss_workbook.h"
#include "tizoc/results/summary_report.h"

#include <memory>

namespace tiz::tizoc {

void addResultsWindows(Shell& shell, Context& context) {
    shell.addWindow<FlowViewer>(window::flowViewer, context);
    shell.addWindow<SavedRegimesForm>(window::savedRegimes, context);
    // The command owns the comparison choices and the form only gets a reference, so ticked
    // parameters and tolerances survive closing and reopening the window.
    shell.addCommand(window::comparison, [&, choices = std::make_shared<ComparisonChoices>()] {
        shell.open<ComparisonForm>(window::comparison, context, *choices);
    });
    shell.addWindow<ArchiveViewer>(window::archive, context);
    shell.addCommand(window::summary, [&] {
        // The totals are computed at each call, so the summary reflects the tables as they are
        // then.
        context.user.preview(summaryReport(context, sum_sys(context.tables)), Preview::NotWaiting);
    });
    shell.addCommand(window::lossWorkbook, [&] { potxls(context); });
}

} // namespace tiz::tizoc
