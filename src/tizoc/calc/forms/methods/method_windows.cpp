#include "tizoc/calc/forms/methods/method_windows.h"

#include "platform/ui/shell.h"
#include "tizoc/calc/days/stage_files.h"
#include "tizoc/calc/forms/methods/basic_method_forms.h"
#include "tizoc/calc/forms/methods/design_day_form.h"
#include "tizoc/calc/forms/methods/outages_form.h"
#include "tizoc/calc/forms/methods/scheme_list_forms.h"
#include "tizoc/calc/forms/methods/telemetry_forms.h"
#include "tizoc/calc/forms/methods/telemetry_sets_form.h"
#include "tizoc/calc/forms/methods/transit_form.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/calc/outages/outage_method.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

void addMethodWindows(Shell& shell, Context& context) {
    shell.addCommand("poteri", [&] { context.user.preview(fullLossReport(context, lastLosses(context))); });

    shell.addWindow<MaximumLossesForm>("menu1", context);
    shell.addWindow<AverageLoadsForm>("menum2", context);
    shell.addCommand("metod1",
                     [&] { shell.open<TypicalSchemesForm>("metod1", context, SchemeList::MaximumLosses); });
    shell.addCommand("metod2",
                     [&] { shell.open<TypicalSchemesForm>("metod2", context, SchemeList::AverageLoads); });
    shell.addWindow<TransitForm>("tranzit", context);
    shell.addCommand("avar", [&] {
        if (periodAllowsOutages(context))
            shell.open<OutagesForm>("avar", context);
    });

    shell.addWindow<CalculatedDaysForm>("menu4", context);
    shell.addWindow<DesignDayForm>("xar_day", context);
    shell.addCommand("save_stup", [&] { save_stup(context); });
    shell.addCommand("read_stup", [&] { read_stup(context); });

    shell.addWindow<TelemetrySetsForm>("gr_ti", context);
    shell.addWindow<TelemetryRegimesForm>("obmen", context);
    shell.addWindow<ReverseFlowsForm>("peretok", context);
    shell.addWindow<HourlyTelemetryForm>("avto_ti", context);
}

} // namespace tiz::tizoc
