/*
 * Sets up a working folder without windows and changes its network and settings the way tests
 * need. The content is filled in once the context and its tables exist, and ms_name then runs on
 * the filled folder.
 */
#include "tizoc/support/test_folder.h"

#include "tizoc/core/settings.h"
#include "tizoc/core/start_up.h"

namespace tiz::tizoc {

TestFolder::TestFolder(FolderContent content) {
    fillNewFolder(folder, "tizoc", content);
    ms_name(context);
}

void TestFolder::setNetwork(const Network& network) {
    tables.uzl.replaceAll(network.nodes);
    tables.vtv.replaceAll(network.branches);
    // The replaced rows bring no valid numbering of their own.
    renumberBranches(tables);
}

void TestFolder::changeSettings(const std::function<void(Settings&)>& change) {
    change(tables.comm_inf.edit(settingsRecord));
    applySettings(context);
}

} // namespace tiz::tizoc
