#include "tiz10/results/forms/results_windows.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/results/forms/district_screen.h"
#include "tiz10/results/forms/enterprise_screen.h"
#include "tiz10/results/forms/month_archive_form.h"
#include "tiz10/results/forms/period_form.h"

namespace tiz::tiz10 {

void addResultsWindows(Shell& shell, Context& context) {
    shell.addWindow<EnterpriseScreen>("mainpes", context);
    shell.addWindow<DistrictScreen>("mainres", context);
    shell.addWindow<PeriodForm>("time_pot", context);
    shell.addCommand("read_arx", [&shell, &context] {
        shell.close("read_arx"); // one that is still open may be another object's
        shell.open<MonthArchiveForm>("read_arx", context);
    });
}

} // namespace tiz::tiz10
