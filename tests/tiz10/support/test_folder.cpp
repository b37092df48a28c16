/*
 * Fills the new folder, then starts the program on it; a fault reported during start-up is thrown.
 */
#include "tiz10/support/test_folder.h"

#include "platform/base/fault.h"
#include "tiz10/core/start_up.h"

namespace tiz::tiz10 {

TestFolder::TestFolder(FolderContent content) {
    fillNewFolder(folder, "tiz10", content);
    startUp(context, [](const Fault& fault) { throw fault; });
}

} // namespace tiz::tiz10
