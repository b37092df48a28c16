/*
 * Registers the entry windows and two commands with the shell, so that they can be opened by name
 * on one shared context. The section editors are reached through the commands, which first look
 * for sections of the current object and may put a question to the user.
 */
#include "tiz10/entry/forms/entry_windows.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/centre_form.h"
#include "tiz10/entry/forms/district_entry_form.h"
#include "tiz10/entry/forms/feeder_form.h"
#include "tiz10/entry/forms/feeder_sections_form.h"
#include "tiz10/entry/forms/line_form.h"
#include "tiz10/entry/forms/line_sections_form.h"
#include "tiz10/entry/forms/short_circuit_form.h"

namespace tiz::tiz10 {
namespace {

/// Whether the current object has sections, or else the user wants its first ones.
bool hasOrWantsSections(Context& context, const TableBase& sections, const QString& question) {
    // The || stops at a found row, so the question appears only when there is none. A refusal
    // gives false, and the command opens nothing.
    return sections.find(context.current.key) != noRow ||
           context.user.agrees({question, "Вопрос", Buttons::YesNo});
}

} // namespace

void addEntryWindows(Shell& shell, Context& context) {
    shell.addWindow<CentreForm>(window::centre, context);
    shell.addWindow<ShortCircuitForm>(window::shortCircuit, context);
    shell.addWindow<FeederForm>(window::feeder, context);
    shell.addWindow<LineForm>(window::line, context);
    shell.addWindow<DistrictEntryForm>(window::districtEntry, context);
    // Both commands hold references, so shell and context must outlive them.
    shell.addCommand(window::feederSections, [&shell, &context] {
        if (hasOrWantsSections(context, context.tables.uch_fid,
                               "Для данного фидера нет участков - добавить?"))
            shell.open<FeederSectionsForm>(window::feederSections, context);
    });
    // Command and window have different names here, whereas feederSections serves for both.
    shell.addCommand(window::openLineSections, [&shell, &context] {
        if (hasOrWantsSections(context, context.tables.uch_04, "Для данной линии нет участков - добавить?"))
            shell.open<LineSectionsForm>(window::lineSections, context);
    });
}

} // namespace tiz::tiz10
