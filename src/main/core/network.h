#pragma once

#include "main/core/rows/branch.h"
#include "main/core/rows/node.h"

#include <unordered_map>
#include <vector>

namespace tiz::mainnet {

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

    /// Place of the node in the list, or −1.
    int placeOf(int number) const;

private:
    std::unordered_map<int, int> places_;
};

} // namespace tiz::mainnet
