#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tiz::tizoc {
class FlowProgress;
}

namespace tiz::tizoc::flow {

class Circuit;

/// The order in which Gaussian elimination takes the nodes, with the pattern of the factors that it gives.
struct EliminationOrder {
    std::vector<int> nodes; ///< node at each position
    /// Where each position's run of `neighbours` begins; one more entry closes the last run.
    std::vector<int> firstEntry;
    /// The nodes still joined to each node when its turn comes, fill-in included.
    std::vector<int> neighbours;

    std::span<const int> neighboursAt(int position) const {
        return {neighbours.data() + firstEntry[position], neighbours.data() + firstEntry[position + 1]};
    }
};

/// Orders the nodes for little fill-in. The next node is the one with the smallest d(d - 2) - P, where d
/// counts its remaining neighbours and P the ordered pairs of them that are joined already; ties go to the
/// narrower row, then to the later node. Gives nothing when a node would come to have 40 neighbours.
std::optional<EliminationOrder> orderForElimination(const Circuit& circuit, FlowProgress& progress);

} // namespace tiz::tizoc::flow
