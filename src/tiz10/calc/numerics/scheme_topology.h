#pragma once

#include "tiz10/calc/numerics/radial_tree.h"

#include <optional>
#include <vector>

namespace tiz::tiz10 {

/// A section as the topology check sees it.
struct SchemeLink {
    Ends ends;
    bool switchedOff = false;
    bool transformer = false;
};

/// Something wrong or doubtful in the shape of a scheme.
struct TopologyFinding {
    enum class Kind {
        BehindOpenSection, ///< cut off from the supply by a switched-off section
        TooManySections,
        SameEnds,
        RingAtStart,   ///< the second section to end where another one starts
        RingAtEnd,     ///< the second section to end at one node, or one that leads back to the supply
        OnTransformer, ///< starts at the low-voltage side of a transformer
        DeadEnd,       ///< a line that feeds nothing
        SecondHead,
        Detached, ///< no section leads to its start
        NoHead,
        AllSwitchedOff
    };

    Kind kind;
    Ends ends{}; ///< of the section concerned, turned away from the supply
};

/// A scheme turned away from its supply, node 0, and what is wrong with it.
struct SchemeTopology {
    std::vector<SchemeLink> links;                   ///< in the order given
    std::vector<std::optional<std::size_t>> feeding; ///< for each link in service, the one before it
    std::optional<std::size_t> head;                 ///< the link that starts at node 0
    std::vector<TopologyFinding> findings;           ///< in the order in which they are reported
};

/// Checks that the links in service form one tree with one head section. Switched-off sections
/// take part in the orientation, so an open tie may be reported as a ring.
SchemeTopology checkTopology(std::vector<SchemeLink> links, std::size_t sectionLimit);

} // namespace tiz::tiz10
