/*
 * Fills a test's folder with the chosen content, and lets the test put in another network or
 * change the settings.
 */
#include "main/support/test_folder.h"

#include "main/core/settings.h"
#include "main/core/start_up.h"

namespace tiz::mainnet {

TestFolder::TestFolder(FolderContent content) {
    fillNewFolder(folder, "tizoc", content);
    ms_name(context);
}

void TestFolder::setNetwork(const Network& network) {
    tables.uzl.replaceAll(network.nodes);
    tables.vtv.replaceAll(network.branches);
    // Comes after both replacements, so that it works on the new nodes and branches.
    renumberBranches(tables);
}

void TestFolder::changeSettings(const std::function<void(Settings&)>& change) {
    change(tables.comm_inf.edit(settingsRecord));
    applySettings(context);
}

} // namespace tiz::mainnet
