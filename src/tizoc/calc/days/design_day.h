#pragma once

#include "shared/load_graph.h"
#include "tizoc/core/rows/node.h"

#include <array>
#include <map>

namespace tiz::tizoc {

struct Context;

/// Spreads the energies of a period over the hours of one design day by the nodes' typical graphs.
class DesignDay {
public:
    /// Takes the typical graphs, the days of the node energies and the common tan φ as they are now.
    explicit DesignDay(const Context& context);

    /// Gives `stage` the loads and generations that the energies of `node` mean in an hour 1..24. A missing
    /// reactive energy follows from the active one, and a missing or empty graph is flat.
    void load(Node& stage, const Node& node, int hour) const;

private:
    double power(double energy, int graph, int hour) const;

    std::map<int, std::array<double, loadGraphSteps>> sharesOfGraph_; ///< of a day's energy, hour by hour
    int days_;
    double tanPhi_;
};

} // namespace tiz::tizoc
