#include "shared/structure_check.h"
#include "stress/headers.h"
#include "tiz10/core/context.h"
#include "tiz10/core/start_up.h"

namespace tiz::stress {

Trial damagedTiz10Headers() {
    using namespace tiz10;
    // Every start sets the mirror of a line's number from its key, and brings the settings record into range.
    const ColumnsByTable derived = {{"fid04", {"NFD04"}}, {"comm_inf", {"*"}}};
    // A wire catalogue without permissible currents is of an older structure.
    const CurrentStructure current = {
        "kat_lin", "IDOP", outdatedStructure + "\nНеобходимо обновить структуру cогласно п. 3.4 Руководства"};
    return damagedHeadersOf<Tables, Context>(
        "tiz10", derived, current, isWorkingFolder, hasCurrentStructure,
        [](Context& context, QStringList& faults) {
            startUp(context, [&](const Fault& fault) { faults.append(fault.message()); });
        });
}

} // namespace tiz::stress
