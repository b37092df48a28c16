#include "tizoc/diagram/level_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tiz::tizoc {

using diagram::Cell;

namespace {

constexpr Cell origin{2, 2};
constexpr int levelStep = 8;                ///< columns
constexpr int rowUnit = 6;                  ///< rows
constexpr std::array columnCycle{0, 1, -1}; ///< keeps the lines of one parent apart
constexpr double zeroImpedance = 0.011;     ///< ohm; a branch below it is laid out like a transformer
constexpr double lineRankBase = -1000;      ///< plus the node's kV, ranks lines after all transformers
constexpr int mostFollowedBranches = 20;    ///< nothing is reached through a node with more
constexpr double highestLowVoltage = 25;    ///< kV

using Place = std::size_t; ///< of a node in the network's list

struct Neighbour {
    Place node;
    bool byLine;
    double rank; ///< the higher is visited first
};

struct Junction {
    std::vector<Neighbour> neighbours;
    int branchCount = 0;
};

/// Parallel circuits that are listed one after the other count once.
bool isFollowedByParallel(const std::vector<Branch>& branches, std::size_t i) {
    return i + 1 < branches.size() && branches[i + 1].nvn == branches[i].nvn &&
           branches[i + 1].nvk == branches[i].nvk;
}

Neighbour neighbourThrough(const Branch& branch, const Node& from, Place to) {
    if (branch.isTransformer())
        return {to, false, branch.kt1};
    if (branch.r_vet < zeroImpedance && std::abs(branch.x_vet) < zeroImpedance)
        return {to, false, 1};
    return {to, true, lineRankBase + from.unom};
}

std::vector<Junction> junctionsOf(const Network& network) {
    const NodeIndex index(network.nodes);
    std::vector<Junction> junctions(network.nodes.size());
    const auto link = [&](const Branch& branch, std::optional<Place> from, std::optional<Place> to) {
        if (from)
            ++junctions[*from].branchCount;
        if (from && to)
            junctions[*from].neighbours.push_back(neighbourThrough(branch, network.nodes[*from], *to));
    };
    for (std::size_t i = network.branches.size(); i-- > 0;) { // of equal rank, the later branch comes first
        const Branch& branch = network.branches[i];
        if (isFollowedByParallel(network.branches, i))
            continue;
        link(branch, index.placeOf(branch.nvn), index.placeOf(branch.nvk));
        if (branch.nvk != branch.nvn)
            link(branch, index.placeOf(branch.nvk), index.placeOf(branch.nvn));
    }
    for (Junction& junction : junctions) {
        if (junction.branchCount > mostFollowedBranches)
            junction.neighbours.clear();
        std::ranges::stable_sort(junction.neighbours, std::greater(), &Neighbour::rank);
    }
    return junctions;
}

/// A node and the nodes first reached from it.
struct Family {
    Place parent;
    std::vector<Neighbour> children;
};

/// The nodes that lie one branch further from a root than those of the level before.
struct Level {
    std::vector<Family> families;
    int lines = 0; ///< nodes reached through a line
    bool hasTransformer = false;
};

/// A connected part of the network. Its last level is empty.
struct Component {
    Place root;
    std::vector<Level> levels;
};

class Traversal {
public:
    explicit Traversal(const std::vector<Junction>& junctions)
        : junctions_(junctions), reached_(junctions.size()), unexamined_(junctions.size()) {}

    std::vector<Component> from(Place firstRoot) {
        std::vector<Component> components;
        for (std::optional<Place> root = firstRoot; root; root = nextRoot()) {
            reached_[*root] = true;
            Component& component = components.emplace_back(Component{*root, {}});
            for (std::vector<Place> front{*root}; !front.empty();)
                component.levels.push_back(advance(front));
        }
        return components;
    }

private:
    /// Replaces `front` by the nodes that are first reached from it.
    Level advance(std::vector<Place>& front) {
        Level level;
        for (const Place parent : std::exchange(front, {})) {
            Family& family = level.families.emplace_back(Family{parent, {}});
            for (const Neighbour& child : junctions_[parent].neighbours) {
                if (reached_[child.node])
                    continue;
                reached_[child.node] = true;
                front.push_back(child.node);
                family.children.push_back(child);
                level.lines += child.byLine ? 1 : 0;
                level.hasTransformer |= !child.byLine;
            }
        }
        return level;
    }

    /// The first unreached neighbour of the last unreached node that has one.
    std::optional<Place> nextRoot() {
        for (; unexamined_ > 0; --unexamined_)
            for (const Neighbour& neighbour : junctions_[unexamined_ - 1].neighbours)
                if (!reached_[unexamined_ - 1] && !reached_[neighbour.node])
                    return neighbour.node;
        return std::nullopt;
    }

    const std::vector<Junction>& junctions_;
    std::vector<bool> reached_;
    std::size_t unexamined_; ///< the nodes from this place on can give no further root
};

class Placement {
public:
    Placement(const std::vector<Node>& nodes, const std::vector<Junction>& junctions)
        : nodes_(nodes), junctions_(junctions), cells_(nodes.size()) {}

    std::vector<Cell> of(const std::vector<Component>& components) && {
        for (const Component& component : components)
            for (const Level& level : component.levels)
                widest_ = std::max(widest_, level.lines);
        for (const Component& component : components)
            place(component, &component == &components.front());
        return std::move(cells_);
    }

private:
    /// The rows over which a level that is wider than the one before spreads its lines.
    struct Spread {
        int row;
        int step;
    };

    int firstRowOfCentred(int lines) const { return origin.row + rowUnit * ((widest_ - lines) / 2); }

    void place(const Component& component, bool first) {
        cells_[component.root] = {column_, first ? firstRowOfCentred(0) : origin.row};
        int linesBefore = first ? 1 : 0;
        for (std::size_t i = 0; i + 1 < component.levels.size(); ++i) {
            const Level& level = component.levels[i];
            if (level.lines > 0)
                column_ += levelStep;
            std::optional<Spread> spread;
            if (level.lines > std::exchange(linesBefore, level.lines)) {
                const int places = level.lines + (level.hasTransformer ? 1 : 0) + 1;
                spread = {firstRowOfCentred(level.lines), rowUnit * std::max(widest_ / places, 1)};
            }
            for (const Family& family : level.families)
                place(family, spread);
        }
    }

    void place(const Family& family, std::optional<Spread>& spread) {
        const Cell parent = cells_[family.parent];
        int lines = 0, transformers = 0;
        for (const Neighbour& child : family.children) {
            if (child.byLine) {
                const int row = spread ? std::exchange(spread->row, spread->row + spread->step)
                                       : parent.row + rowUnit * lines;
                cells_[child.node] = {column_ + columnCycle[lines++ % columnCycle.size()], row};
            } else {
                const bool leadsOn =
                    junctions_[child.node].branchCount > 1 && nodes_[child.node].unom > highestLowVoltage;
                cells_[child.node] = parent + Cell{leadsOn ? 2 : 1, ++transformers};
            }
        }
    }

    const std::vector<Node>& nodes_;
    const std::vector<Junction>& junctions_;
    std::vector<Cell> cells_;
    int widest_ = 0; ///< the most lines in a level
    int column_ = origin.column;
};

} // namespace

std::size_t layoutRoot(const std::vector<Node>& nodes) {
    Place root = 0;
    for (Place place = 0; place < nodes.size(); ++place)
        if (nodes[place].tip_uz == NodeType::Balancing)
            root = place;
    return root;
}

std::vector<Cell> layOutInLevels(const Network& network) {
    if (network.nodes.empty())
        return {};
    const std::vector<Junction> junctions = junctionsOf(network);
    return Placement(network.nodes, junctions).of(Traversal(junctions).from(layoutRoot(network.nodes)));
}

} // namespace tiz::tizoc
