#include "tiz10/entry/forms/entry_windows.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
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
    return sections.find(context.current.key) != noRow ||
           context.user.agrees({question, "Вопрос", Buttons::YesNo});
}

} // namespace

void addEntryWindows(Shell& shell, Context& context) {
    shell.addWindow<CentreForm>("zp", context);
    shell.addWindow<ShortCircuitForm>("tkz", context);
    shell.addWindow<FeederForm>("fid", context);
    shell.addWindow<LineForm>("lin04", context);
    shell.addWindow<DistrictEntryForm>("enerfid", context);
    shell.addCommand("uch_fid", [&shell, &context] {
        if (hasOrWantsSections(context, context.tables.uch_fid,
                               "Для данного фидера нет участков - добавить?"))
            shell.open<FeederSectionsForm>("uch_fid", context);
    });
    shell.addCommand("P_UCH04", [&shell, &context] {
        if (hasOrWantsSections(context, context.tables.uch_04, "Для данной линии нет участков - добавить?"))
            shell.open<LineSectionsForm>("uch_04", context);
    });
}

} // namespace tiz::tiz10
