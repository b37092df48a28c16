#pragma once

#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace tiz::tizoc {

struct Context;
struct Tables;

/// Nodes and branches as a value, in stored order.
struct Network {
    std::vector<Node> nodes;
    std::vector<Branch> branches;
};

/// Finds nodes by number in constant time. Of several nodes with one number the first counts.
class NodeIndex {
public:
    explicit NodeIndex(const std::vector<Node>& nodes);

    /// The place of the node in the list.
    std::optional<std::size_t> placeOf(int number) const;

private:
    std::unordered_map<int, std::size_t> places_;
};

/// Makes the id `npl` of every branch of `vtv` its place among the live rows.
void renumberBranches(Tables& tables);

/// The network of `uzl` and `vtv` for a calculation. Renumbers the branches first.
Network currentNetwork(Tables& tables);

/// Closes the windows over `uzl` and `vtv`, and replaces the rows of both.
void replaceNetwork(Context& context, const Network& network);

/// Replaces the working copies `tmpuzl` and `tmpvtv`.
void setWorkingCopies(Tables& tables, const Network& network);

// A network case is a node file and a branch file with the columns of `uzl` and `vtv`.

/// The file that goes with a node file: its name with the last character replaced by `suffix`.
QString companionFile(const QString& nodeFile, const QString& suffix = "v");

/// Faults when a file is missing or damaged. Names match in any letter case.
Network readNetworkCase(const QString& nodeFile);
void writeNetworkCase(const QString& nodeFile, const Network& network);

} // namespace tiz::tizoc
