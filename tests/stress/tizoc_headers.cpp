#include "shared/structure_check.h"
#include "stress/headers.h"
#include "tizoc/core/context.h"
#include "tizoc/core/start_up.h"

namespace tiz::stress {

/// Each step is an action of its own, as the program runs it. Every start brings the settings record into
/// range, also where a changed field has made a value unreadable, and numbers the registers by record. Energy
/// losses without their reactive supply are of an older structure.
Trial damagedTizocHeaders() {
    using namespace tizoc;
    const CurrentStructure current = {"potsum", "SUM_OTQ",
                                      outdatedStructure +
                                          "\nНеобходимо обновить структуру cогласно п. 3.4.3 Руководства"};
    return damagedHeadersOf<Tables, Context>("tizoc", {{"comm_inf", {"*"}}, {"name_r", {"N_RAION"}}}, current,
                                             isWorkingFolder, hasCurrentStructure,
                                             [](Context& context, QStringList& faults) {
                                                 ms_name(context, [&](const std::function<void()>& step) {
                                                     try {
                                                         step();
                                                         context.folder.commit();
                                                     } catch (const Fault& fault) {
                                                         context.folder.rollback();
                                                         faults.append(fault.message());
                                                     }
                                                 });
                                             });
}

} // namespace tiz::stress
