#include "stress/headers.h"
#include "tizoc/core/context.h"
#include "tizoc/core/start_up.h"

namespace tiz::stress {

/// Each step is an action of its own, as the program runs it. Every start brings the settings record into
/// range, also where a changed field has made a value unreadable, and numbers the registers by record.
Trial damagedTizocHeaders() {
    using namespace tizoc;
    return damagedHeadersOf<Tables, Context>("tizoc", {{"comm_inf", {"*"}}, {"name_r", {"N_RAION"}}},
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
