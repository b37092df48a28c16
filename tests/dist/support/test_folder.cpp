/*
 * Fills a new folder, then runs the start-up and throws any fault it reports.
 */
#include "dist/support/test_folder.h"

#include "dist/core/start_up.h"
#include "platform/base/fault.h"

namespace tiz::dist {

TestFolder::TestFolder(FolderContent content) {
    fillNewFolder(folder, "tiz10", content);
    startUp(context, [](const Fault& fault) { throw fault; });
}

} // namespace tiz::dist
