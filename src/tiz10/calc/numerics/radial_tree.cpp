/*
 * Builds the level-ordered node list of a scheme and answers which way a section points in it. The
 * constructor links the numbered nodes into a graph, walks it breadth first from each supply node,
 * and sorts what was reached by level. Nodes left without a level become the detached ones. The
 * lookups afterwards rely on the supply nodes filling the positions below `firstFed_`.
 */
#include "tiz10/calc/numerics/radial_tree.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr int unreached = -1;

/// A node of the scheme; vertices refer to each other by their order of first appearance.
struct Vertex {
    struct Link {
        std::size_t vertex = 0;
        std::size_t branch = 0;
    };

    int number = 0;
    int level = unreached;
    // Meaningful only for a reached vertex that is not a supply.
    Link feeding{};
    std::vector<Link> links{};

    bool isSupply() const { return number <= 0; }
};

std::vector<Vertex> verticesOf(const std::vector<Ends>& branches) {
    std::vector<Vertex> vertices;
    std::unordered_map<int, std::size_t> known;
    const auto vertexOf = [&](int number) {
        // The size before the insertion is the index that the new vertex is about to get.
        const auto [entry, isNew] = known.try_emplace(number, vertices.size());
        if (isNew)
            vertices.push_back({.number = number});
        return entry->second;
    };
    for (std::size_t branch = 0; branch < branches.size(); ++branch) {
        // Both ends are looked up before either is indexed, because adding a vertex may move the
        // whole vector.
        const std::size_t from = vertexOf(branches[branch].from);
        const std::size_t to = vertexOf(branches[branch].to);
        vertices[from].links.push_back({to, branch});
        vertices[to].links.push_back({from, branch});
    }
    return vertices;
}

void walkBreadthFirst(std::vector<Vertex>& vertices, std::size_t root) {
    vertices[root].level = 0;
    std::vector<std::size_t> queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t current = queue[next];
        for (const Vertex::Link& link : vertices[current].links) {
            Vertex& neighbour = vertices[link.vertex];
            // A vertex keeps the first supply that reaches it. With branches 0–1, 1–2 and 2–(−1),
            // the walk from 0 takes nodes 1 and 2, and the one from −1 finds nothing left.
            // Supplies are never entered, so each stays a root at level 0.
            if (neighbour.level != unreached || neighbour.isSupply())
                continue;
            neighbour.level = vertices[current].level + 1;
            neighbour.feeding = {current, link.branch};
            queue.push_back(link.vertex);
        }
    }
}

} // namespace

RadialTree::RadialTree(const std::vector<Ends>& branches) {
    std::vector<Vertex> vertices = verticesOf(branches);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (vertices[i].isSupply()) {
            walkBreadthFirst(vertices, i);
            ++firstFed_;
        }
    }

    std::vector<const Vertex*> reached;
    for (const Vertex& vertex : vertices) {
        if (vertex.level == unreached)
            detached_.push_back(vertex.number);
        else
            reached.push_back(&vertex);
    }
    // Stability keeps nodes of one level in order of first appearance. Only supplies have level 0,
    // so they come first.
    std::ranges::stable_sort(reached, {}, &Vertex::level);

    for (const Vertex* vertex : reached) {
        // The parent is one level up and so already has its position; `at` cannot miss it.
        const std::size_t parent =
            vertex->isSupply() ? 0 : positions_.at(vertices[vertex->feeding.vertex].number);
        positions_.emplace(vertex->number, nodes_.size());
        nodes_.push_back({vertex->number, parent, vertex->feeding.branch});
    }
}

// If node 3 feeds node 5, a section entered as 5–3 comes back as 3–5. Sections that fit none of
// the three cases, such as one closing a ring between two fed nodes, keep the order entered.
Ends RadialTree::alongFlow(Ends section) const {
    const auto from = positionOfFed(section.from);
    const bool feedsItsStart = from && nodes_[nodes_[*from].parent].number == section.to;
    const bool leadsOutOfTree = !positions_.contains(section.from) && positions_.contains(section.to);
    const bool endsAtSupply = section.to <= 0 && section.from > 0;
    return feedsItsStart || leadsOutOfTree || endsAtSupply ? Ends{section.to, section.from} : section;
}

std::optional<std::size_t> RadialTree::fedNode(Ends section) const {
    return positionOfFed(alongFlow(section).to);
}

std::optional<std::size_t> RadialTree::positionOfFed(int number) const {
    const auto found = positions_.find(number);
    if (found == positions_.end() || found->second < firstFed_)
        return std::nullopt;
    return found->second;
}

} // namespace tiz::tiz10
