/*
 * Registers the windows of the results with the shell: three as window types, the month archive as
 * a command that closes its window and opens it anew.
 */
#include "tiz10/results/forms/results_windows.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/results/forms/district_screen.h"
#include "tiz10/results/forms/enterprise_screen.h"
#include "tiz10/results/forms/month_archive_form.h"
#include "tiz10/results/forms/period_form.h"

namespace tiz::tiz10 {

void addResultsWindows(Shell& shell, Context& context) {
    shell.addWindow<EnterpriseScreen>(window::enterpriseScreen, context);
    shell.addWindow<DistrictScreen>(window::districtScreen, context);
    shell.addWindow<PeriodForm>(window::period, context);
    // The command keeps references to the shell and the context, so both must outlive it.
    shell.addCommand(window::monthArchive, [&shell, &context] {
        shell.close(window::monthArchive); // one that is still open may be another object's
        shell.open<MonthArchiveForm>(window::monthArchive, context);
    });
}

} // namespace tiz::tiz10
