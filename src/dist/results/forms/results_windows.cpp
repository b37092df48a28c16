/*
 * Registers the result windows under the names by which they are opened.
 */
#include "dist/results/forms/results_windows.h"

#include "dist/core/context.h"
#include "dist/results/forms/district_screen.h"
#include "dist/results/forms/enterprise_screen.h"
#include "dist/results/forms/month_archive_form.h"
#include "dist/results/forms/period_form.h"
#include "platform/ui/shell.h"

namespace tiz::dist {

void addResultsWindows(Shell& shell, Context& context) {
    shell.addWindow<EnterpriseScreen>("mainpes", context);
    shell.addWindow<DistrictScreen>("mainres", context);
    shell.addWindow<PeriodForm>("time_pot", context);
    // A command instead of a window, so that each call closes the old archive and builds a new
    // one. It keeps references, so shell and context must outlive it.
    shell.addCommand("read_arx", [&shell, &context] {
        shell.close("read_arx"); // one that is still open may be another object's
        shell.open<MonthArchiveForm>("read_arx", context);
    });
}

} // namespace tiz::dist
