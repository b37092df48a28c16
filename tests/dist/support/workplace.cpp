/*
 * Fills the folder first, then runs the start-up with a handler that throws faults.
 */
#include "dist/support/workplace.h"

#include "dist/core/start_up.h"
#include "platform/base/fault.h"

namespace tiz::dist {

Workplace::Workplace(FolderContent content) {
    fillNewFolder(folder, "tiz10", content);
    startUp(context, [](const Fault& fault) { throw fault; });
}

} // namespace tiz::dist
