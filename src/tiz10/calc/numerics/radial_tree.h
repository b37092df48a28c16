#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tiz::tiz10 {

/// The numbers of the two nodes that a section joins, in the order entered.
struct Ends {
    int from = 0;
    int to = 0;

    /// Whether both join the same two nodes, in either direction.
    bool parallelTo(Ends other) const {
        return (from == other.from && to == other.to) || (from == other.to && to == other.from);
    }
};

/// The ends of every element of a list of branches.
template <class Branches>
std::vector<Ends> endsOf(const Branches& branches) {
    std::vector<Ends> ends;
    for (const auto& branch : branches)
        ends.push_back(branch.ends);
    return ends;
}

/// The branches of a scheme hung up by its supply nodes (those numbered 0 or below).
///
/// Nodes are listed level by level, the supply nodes first, so a parent always precedes its
/// children: a forward pass runs up the list and a backward pass down. A branch that closes a
/// ring feeds no node.
class RadialTree {
public:
    struct Node {
        int number = 0;
        std::size_t parent = 0; ///< position of the node one level up; unused for a supply node
        std::size_t branch = 0; ///< position of the feeding branch; unused for a supply node
    };

    RadialTree() = default;
    explicit RadialTree(const std::vector<Ends>& branches);

    /// The nodes that the supply reaches.
    const std::vector<Node>& nodes() const { return nodes_; }
    /// Position of the first node that is fed through a branch, i.e. the number of supply nodes.
    std::size_t firstFed() const { return firstFed_; }
    /// Numbers of the nodes that no supply reaches, in order of first appearance.
    const std::vector<int>& detached() const { return detached_; }
    bool isSound() const { return firstFed_ > 0 && detached_.empty(); }

    /// A section's ends turned so that `to` is the one farther from the supply.
    Ends alongFlow(Ends section) const;
    /// Position of the node at a section's far end; none when that node is not fed by a branch.
    std::optional<std::size_t> fedNode(Ends section) const;

private:
    std::optional<std::size_t> positionOfFed(int number) const;

    std::vector<Node> nodes_;
    std::size_t firstFed_ = 0;
    std::vector<int> detached_;
    std::unordered_map<int, std::size_t> positions_;
};

} // namespace tiz::tiz10
