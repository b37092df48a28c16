#include "tiz10/diagram/tree_layout.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace tiz::tiz10 {
namespace {

constexpr int none = -1;
constexpr int noChain = 0;
constexpr int trunk = 1; ///< the number of the longest chain, and its row until the final shift

struct Node {
    int number = 0;
    bool upper = false;
    std::vector<int> neighbours = {};
    int level = none; ///< sections between the node and the supply
    int parent = none;
    int chain = noChain;
};

struct Chain {
    std::vector<int> nodes;
    int forkChain = noChain; ///< the chain that this one hangs from
    int forkLevel = 0;
    bool upper = false;
    bool lone = false; ///< a single node, and the only chain on its side of its fork
    int row = 0;       ///< negative above the trunk
};

class Tree {
public:
    explicit Tree(const std::vector<LayoutBranch>& branches) {
        connect(branches);
        measureLevels();
        cutIntoChains();
        findLoneChains();
        stackChains();
        packRows(+1);
        packRows(-1);
    }

    TreeLayout cells() const;

private:
    void connect(const std::vector<LayoutBranch>& branches);
    void measureLevels();
    void cutIntoChains();
    void findLoneChains();
    std::vector<std::vector<int>> areas() const;
    void stackChains();
    void packRows(int side);

    int chainCount() const { return static_cast<int>(chains_.size()) - 1; }
    int drawnLevel(const Node& node) const {
        return chains_[node.chain].lone ? std::max(node.level - 1, 0) : node.level;
    }

    std::vector<Node> nodes_;
    std::vector<Chain> chains_{1}; ///< by chain number; entry 0 stands for the nodes of no chain
};

void Tree::connect(const std::vector<LayoutBranch>& branches) {
    std::map<int, int> positions;
    const auto positionOf = [&](int number, bool upper) {
        const auto [entry, added] = positions.try_emplace(number, static_cast<int>(nodes_.size()));
        if (added)
            nodes_.push_back({number, upper});
        return entry->second;
    };
    for (const LayoutBranch& branch : branches) {
        const int start = positionOf(branch.nyzln, branch.posih);
        const int end = positionOf(branch.nyzlk, branch.posih);
        nodes_[start].neighbours.push_back(end);
        nodes_[end].neighbours.push_back(start);
    }
}

void Tree::measureLevels() {
    std::vector<int> queue;
    for (int node = 0; node < std::ssize(nodes_); ++node)
        if (nodes_[node].number <= 0) {
            nodes_[node].level = 0;
            queue.push_back(node);
        }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int node = queue[next];
        for (const int neighbour : nodes_[node].neighbours)
            if (nodes_[neighbour].level == none) {
                nodes_[neighbour].level = nodes_[node].level + 1;
                nodes_[neighbour].parent = node;
                queue.push_back(neighbour);
            }
    }
}

/// From the deepest level up, a leaf opens a chain and a fork continues the oldest chain below it.
void Tree::cutIntoChains() {
    std::vector<int> deepestFirst;
    for (int node = 0; node < std::ssize(nodes_); ++node)
        if (nodes_[node].level != none)
            deepestFirst.push_back(node);
    std::ranges::stable_sort(deepestFirst, std::greater(), [&](int node) { return nodes_[node].level; });

    for (const int position : deepestFirst) {
        Node& node = nodes_[position];
        if (node.chain == noChain) {
            chains_.emplace_back();
            node.chain = chainCount();
        }
        Chain& chain = chains_[node.chain];
        chain.nodes.push_back(position);
        chain.upper = chain.upper || (node.upper && node.chain != trunk);
        if (node.parent != none) {
            int& above = nodes_[node.parent].chain;
            above = above == noChain ? node.chain : std::min(above, node.chain);
        }
    }
    for (Chain& chain : chains_)
        if (const int fork = chain.nodes.empty() ? none : nodes_[chain.nodes.back()].parent; fork != none) {
            chain.forkChain = nodes_[fork].chain;
            chain.forkLevel = nodes_[fork].level;
        }
}

void Tree::findLoneChains() {
    const auto fork = [](const Chain& chain) {
        return std::tuple(chain.forkChain, chain.forkLevel, chain.upper);
    };
    std::map<std::tuple<int, int, bool>, int> chainsAtFork;
    for (const Chain& chain : chains_)
        ++chainsAtFork[fork(chain)];
    for (Chain& chain : chains_)
        chain.lone = chain.nodes.size() == 1 && chainsAtFork[fork(chain)] == 1;
}

/// An area is a chain that leaves the trunk with all that hangs from it, depth first, later forks first.
/// Chains that leave the supply node itself belong to no area.
std::vector<std::vector<int>> Tree::areas() const {
    std::vector<std::vector<int>> children(chains_.size());
    for (int chain = chainCount(); chain > trunk; --chain)
        if (chains_[chain].forkLevel >= 1)
            children[chains_[chain].forkChain].push_back(chain);
    for (std::vector<int>& siblings : children) // the one to be visited first comes last
        std::ranges::stable_sort(siblings, {}, [&](int chain) { return chains_[chain].forkLevel; });

    std::vector<std::vector<int>> areas;
    std::vector<int> pending = chainCount() >= trunk ? children[trunk] : std::vector<int>();
    while (!pending.empty()) {
        const int chain = pending.back();
        pending.pop_back();
        if (chains_[chain].forkChain == trunk)
            areas.emplace_back();
        areas.back().push_back(chain);
        pending.insert(pending.end(), children[chain].begin(), children[chain].end());
    }
    return areas;
}

/// One row for each chain. An area with a chain marked for the upper side goes there whole.
void Tree::stackChains() {
    for (int chain = trunk; chain <= chainCount(); ++chain)
        chains_[chain].row = chains_[chain].upper ? -chain : chain;
    int row = trunk;
    for (const std::vector<int>& area : areas()) {
        const bool upper = std::ranges::any_of(area, [&](int chain) { return chains_[chain].upper; });
        for (const int chain : area) {
            ++row;
            chains_[chain].row = upper ? -row : row;
        }
    }
}

/// Lets the rows on one side of the trunk (+1 below, -1 above) settle on each other, the nearest first.
void Tree::packRows(int side) {
    std::map<int, std::vector<Chain*>> byDistance;
    for (Chain& chain : chains_)
        if (chain.row * side > trunk)
            byDistance[chain.row * side].push_back(&chain);

    std::vector<int> filledTo(nodes_.size(), trunk); // by level: the furthest row in use
    for (const auto& [distance, chains] : byDistance) {
        int settled = trunk;
        for (const Chain* chain : chains)
            for (const int node : chain->nodes)
                settled = std::max(settled, filledTo[drawnLevel(nodes_[node])] + 1);
        for (Chain* chain : chains) {
            chain->row = settled * side;
            for (const int node : chain->nodes) {
                // The line that leads to a node comes from the column before; a lone node has moved there.
                const int level = nodes_[node].level;
                for (int used = std::max(level - 1, 0); used <= drawnLevel(nodes_[node]); ++used)
                    filledTo[used] = std::max(filledTo[used], settled);
            }
        }
    }
}

TreeLayout Tree::cells() const {
    int top = trunk;
    int bottom = 0;
    for (const Node& node : nodes_) {
        top = std::min(top, chains_[node.chain].row);
        bottom = std::max(bottom, chains_[node.chain].row);
    }
    // Rows 0 and -1 are not used by any chain, so the two sides close up.
    const auto shifted = [&](int row) {
        return top == trunk ? row : row > 0 ? row - top - 1 : row - top + 1;
    };
    TreeLayout layout{.bottom = bottom - top + 1};
    for (const Node& node : nodes_)
        layout.cells[node.number] = {drawnLevel(node) + 1, shifted(chains_[node.chain].row) + 1};
    return layout;
}

} // namespace

TreeLayout layOutTree(const std::vector<LayoutBranch>& branches) {
    return Tree(branches).cells();
}

} // namespace tiz::tiz10
