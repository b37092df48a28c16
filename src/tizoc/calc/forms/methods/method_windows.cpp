/*
 * Registers the windows and commands of the loss methods with the shell, so that menus and dialogs
 * can open them by name without knowing their classes. A form that needs only the context is added
 * with addWindow. A command is used where there is no form, where the form takes a further
 * argument, or where a condition must hold before it opens.
 */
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
#include "tizoc/core/forms/later_windows.h"

namespace tiz::tizoc {

void addMethodWindows(Shell& shell, Context& context) {
    // The lambdas run long after this function has returned. They refer to the caller's shell and
    // context, which must therefore live as long as the commands.
    shell.addCommand(window::lastLossReport,
                     [&] { context.user.preview(fullLossReport(context, lastLosses(context))); });

    shell.addWindow<MaximumLossesForm>(window::maximumLosses, context);
    shell.addWindow<AverageLoadsForm>(window::averageLoads, context);
    // Both scheme windows are the same class, so each command passes the list that it is to show.
    shell.addCommand(window::maximumLossSchemes, [&] {
        shell.open<TypicalSchemesForm>(window::maximumLossSchemes, context, SchemeList::MaximumLosses);
    });
    shell.addCommand(window::averageLoadSchemes, [&] {
        shell.open<TypicalSchemesForm>(window::averageLoadSchemes, context, SchemeList::AverageLoads);
    });
    shell.addWindow<TransitForm>(window::transit, context);
    // The check comes before the form is created, because OutagesForm lays out its columns for a
    // period of one month. If it fails, no window opens.
    shell.addCommand(window::outages, [&] {
        if (periodAllowsOutages(context))
            shell.open<OutagesForm>(window::outages, context);
    });

    shell.addWindow<CalculatedDaysForm>(window::calculatedDays, context);
    shell.addWindow<DesignDayForm>(window::designDay, context);
    shell.addCommand(window::saveStages, [&] { save_stup(context); });
    shell.addCommand(window::readStages, [&] { read_stup(context); });

    shell.addWindow<TelemetrySetsForm>(window::telemetrySets, context);
    shell.addWindow<TelemetryRegimesForm>(window::telemetryRegimes, context);
    shell.addWindow<ReverseFlowsForm>(window::reverseFlows, context);
    shell.addWindow<HourlyTelemetryForm>(window::hourlyTelemetry, context);
}

} // namespace tiz::tizoc
