/*
 * Moves the network between the tables, a pair of files and a plain value that calculations can
 * take. Reading it from the tables renumbers the branches first, so the copies carry the same
 * `npl` as the rows. Replacing it closes the windows, swaps both tables and only then announces
 * the change.
 */
#include "tizoc/core/network.h"

#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

NodeIndex::NodeIndex(const std::vector<Node>& nodes) {
    places_.reserve(nodes.size());
    // `try_emplace` keeps an entry already there: numbers 5, 7, 5 leave 5 at place 0.
    for (std::size_t place = 0; place < nodes.size(); ++place)
        places_.try_emplace(nodes[place].n_uzl, place);
}

std::optional<std::size_t> NodeIndex::placeOf(int number) const {
    const auto found = places_.find(number);
    return found == places_.end() ? std::nullopt : std::optional(found->second);
}

void renumberBranches(Tables& tables) {
    int place = 0;
    for (RowId id : tables.vtv.ids()) {
        // The place advances for unchanged rows too: live ids 2, 5, 9 get `npl` 1, 2, 3.
        if (tables.vtv[id].npl != ++place)
            tables.vtv.edit(id).npl = place;
    }
}

Network currentNetwork(Tables& tables) {
    renumberBranches(tables);
    return {tables.uzl.rows(), tables.vtv.rows()};
}

void replaceNetwork(Context& context, const Network& network) {
    Tables& tables = context.tables;
    context.closeWindowsOf(tables.uzl);
    context.closeWindowsOf(tables.vtv);
    tables.uzl.replaceAll(network.nodes);
    tables.vtv.replaceAll(network.branches);
    context.networkReplaced();
}

void setWorkingCopies(Tables& tables, const Network& network) {
    tables.tmpuzl.replaceAll(network.nodes);
    tables.tmpvtv.replaceAll(network.branches);
}

QString companionFile(const QString& nodeFile, const QString& suffix) {
    // With the default suffix "case.u" gives "case.v".
    return nodeFile.left(nodeFile.size() - 1) + suffix;
}

Network readNetworkCase(const QString& nodeFile) {
    return {readRows<Node>(nodeFile), readRows<Branch>(companionFile(nodeFile))};
}

void writeNetworkCase(const QString& nodeFile, const Network& network) {
    replaceFiles(
        {{nodeFile, tableFileOf(network.nodes)}, {companionFile(nodeFile), tableFileOf(network.branches)}});
}

} // namespace tiz::tizoc
