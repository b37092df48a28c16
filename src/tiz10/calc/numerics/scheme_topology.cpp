/*
 * Turns the sections of a scheme away from the supply and collects findings about its shape.
 * Orientation has to come first, since the later checks read `from` as the near end and `to` as
 * the far one. The neighbour checks then record which link feeds which, and the search for closed
 * loops follows those records. Switched-off links are turned too, but the checks go through the
 * links in service.
 */
#include "tiz10/calc/numerics/scheme_topology.h"

#include <algorithm>
#include <utility>

namespace tiz::tiz10 {
namespace {

using Kind = TopologyFinding::Kind;

class TopologyCheck {
public:
    explicit TopologyCheck(std::vector<SchemeLink> links)
        : links_(std::move(links)), parents_(links_.size()), feeding_(links_.size()) {
        for (std::size_t i = 0; i < links_.size(); ++i) {
            if (!links_[i].switchedOff)
                inService_.push_back(i);
        }
    }

    // Callable only on a temporary, because the results are moved out of the members. The loop
    // search waits until `checkNeighbours` has run for every link in service, and is skipped when
    // a ring has already been found.
    SchemeTopology run(std::size_t sectionLimit) && {
        findLinksBehindOpenSections(orient());
        if (links_.size() > sectionLimit)
            findings_.push_back({Kind::TooManySections});
        for (const std::size_t link : inService_) {
            checkNeighbours(link);
            checkStart(link);
        }
        if (std::ranges::count(findings_, Kind::RingAtEnd, &TopologyFinding::kind) == 0)
            findClosedLoop();
        if (!head_)
            findings_.push_back({inService_.empty() ? Kind::AllSwitchedOff : Kind::NoHead});
        return {std::move(links_), std::move(feeding_), head_, std::move(findings_)};
    }

private:
    /// Walks outwards from `root` level by level, each level in list order. `enter(link, parent)`
    /// is asked for every unreached link at the far end of a reached one.
    template <class Enter>
    void walk(std::size_t root, std::vector<bool>& reached, Enter enter) {
        reached[root] = true;
        for (std::vector<std::size_t> level{root}; !level.empty();) {
            std::vector<std::size_t> next;
            for (const std::size_t parent : level) {
                const int node = links_[parent].ends.to;
                for (std::size_t link = 0; link < links_.size(); ++link) {
                    // A copy, since `enter` may swap the ends of the link itself.
                    const Ends ends = links_[link].ends;
                    // `enter` comes last so that it is never asked about a link already reached. A
                    // refused link stays unreached and may be offered again from another parent.
                    if ((ends.from == node || ends.to == node) && !reached[link] && enter(link, parent)) {
                        reached[link] = true;
                        next.push_back(link);
                    }
                }
            }
            // Links were gathered parent by parent; sorting restores list order for the next
            // level.
            std::ranges::sort(next);
            level = std::move(next);
        }
    }

    /// Turns every link away from the supply. Returns the links from which the walks began.
    std::vector<std::size_t> orient() {
        std::vector<std::size_t> roots;
        std::vector<bool> reached(links_.size());
        for (std::size_t root = 0; root < links_.size(); ++root) {
            if (links_[root].ends.from > 0)
                continue;
            roots.push_back(root);
            walk(root, reached, [this](std::size_t link, std::size_t parent) {
                Ends& ends = links_[link].ends;
                // Behind a parent 0–1, a link entered as 2–1 becomes 1–2.
                if (ends.to == links_[parent].ends.to)
                    std::swap(ends.from, ends.to);
                parents_[link] = parent;
                return true;
            });
        }
        return roots;
    }

    void findLinksBehindOpenSections(const std::vector<std::size_t>& roots) {
        std::vector<bool> live(links_.size());
        // This walk accepts a link by either end, so a section beyond an open one still counts as
        // live when another path reaches its far end.
        for (const std::size_t root : roots)
            walk(root, live, [this](std::size_t link, std::size_t) { return !links_[link].switchedOff; });
        for (const std::size_t link : inService_) {
            if (!live[link] && !live[parents_[link]])
                report(Kind::BehindOpenSection, link);
        }
    }

    void checkNeighbours(std::size_t link) {
        const SchemeLink& own = links_[link];
        if (own.ends.from == own.ends.to)
            report(Kind::SameEnds, link);

        bool feedsAny = false;
        int endingAtStart = 0;
        int endingAtEnd = 0;
        // The loop includes the link itself, so a count of two at its end means one other link
        // ends there. With 1–3 before 2–3 in the list, 2–3 is the one reported. Testing for
        // exactly 2 keeps a third link from adding another finding in the same pass.
        for (const std::size_t other : inService_) {
            const Ends ends = links_[other].ends;
            const bool fed = ends.from == own.ends.to;
            if (fed) {
                // If several links end where `other` starts, the last one in the list remains as
                // its feeder.
                feeding_[other] = link;
                feedsAny = true;
            }
            if (ends.to == own.ends.from && ++endingAtStart == 2)
                report(Kind::RingAtStart, other);
            if (ends.to == own.ends.to && ++endingAtEnd == 2)
                report(Kind::RingAtEnd, other);
            if (fed && own.transformer)
                report(Kind::OnTransformer, other);
        }
        if (!feedsAny && !own.transformer)
            report(Kind::DeadEnd, link);
    }

    void checkStart(std::size_t link) {
        const int start = links_[link].ends.from;
        if (start == 0) {
            if (head_)
                report(Kind::SecondHead, link);
            head_ = link;
        } else if (std::ranges::none_of(links_, [&](const SchemeLink& l) { return l.ends.to == start; })) {
            report(Kind::Detached, link);
        }
    }

    /// A ring through the supply, or one apart from it, has no node with two feeding links: its
    /// links feed each other in a circle. The one that ends at the lowest node is reported.
    void findClosedLoop() {
        std::optional<std::size_t> closing;
        for (const std::size_t link : inService_) {
            // For 1–2, 2–3 and 3–1 the last is reported, as it ends at node 1. On a tie the
            // earlier link stays.
            if (liesOnLoop(link) && (!closing || links_[link].ends.to < links_[*closing].ends.to))
                closing = link;
        }
        if (closing)
            report(Kind::RingAtEnd, *closing);
    }

    bool liesOnLoop(std::size_t link) const {
        std::optional<std::size_t> above = feeding_[link];
        // The step limit matters when the chain runs into a loop that does not contain `link`: it
        // would otherwise circle forever. A chain that reaches a link without a feeder ends empty
        // and compares unequal.
        for (std::size_t step = 0; above && *above != link && step < links_.size(); ++step)
            above = feeding_[*above];
        return above == link;
    }

    void report(Kind kind, std::size_t link) { findings_.push_back({kind, links_[link].ends}); }

    // Must stay declared ahead of `parents_` and `feeding_`, whose initialisers take their size
    // from it.
    std::vector<SchemeLink> links_;
    std::vector<std::size_t> inService_;
    std::vector<std::size_t> parents_; ///< from the orientation; the first link for an unreached one
    std::vector<std::optional<std::size_t>> feeding_;
    std::optional<std::size_t> head_;
    std::vector<TopologyFinding> findings_;
};

} // namespace

SchemeTopology checkTopology(std::vector<SchemeLink> links, std::size_t sectionLimit) {
    return TopologyCheck(std::move(links)).run(sectionLimit);
}

} // namespace tiz::tiz10
