#pragma once

#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/numerics/radial_tree.h"

#include <array>
#include <optional>
#include <vector>

namespace tiz::tiz10 {

/// How well the load of a substation is known, from best to worst.
enum class LoadClass { EnergyGiven, LoadFactorGiven, ProportionalToRating };

/// One value for each load class.
struct ByLoadClass {
    std::array<double, 3> values{};

    double& operator[](LoadClass loadClass) { return values[static_cast<std::size_t>(loadClass)]; }
    double operator[](LoadClass loadClass) const { return values[static_cast<std::size_t>(loadClass)]; }
    double total() const { return values[0] + values[1] + values[2]; }
};

/// A line, a bundle of parallel lines or a transformer.
struct Branch {
    Ends ends;
    Impedance impedance;
    double charging = 0;   ///< a cable generates charging · U² / 1000 kvar at U kV
    double insulation = 0; ///< insulation losses of a cable, kW
    int parallel = 1;      ///< sections merged into the branch
    bool consumerOwned = false;
    bool transformer = false;
};

/// The consumption behind one transformer, with the transformer's no-load losses.
struct Load {
    Ends ends;       ///< of the transformer section
    double base = 0; ///< active load before balancing, MW
    double tangent = 0;
    Power noLoad; ///< at nominal voltage, kW and kvar
    LoadClass loadClass = LoadClass::ProportionalToRating;
    bool consumerOwned = false;
    bool meteredOnHighSide = false; ///< the meter has already counted the transformer's losses
};

/// A 6–20 kV feeder as the calculation sees it.
class FeederModel {
public:
    /// A node with the branch that feeds it. A supply node has an empty branch.
    struct Node {
        std::size_t parent = 0;
        Branch branch;
        Impedance path;                  ///< of all branches between the bus and the node
        std::optional<std::size_t> load; ///< position in `loads()`
    };

    FeederModel(const std::vector<Branch>& branches, std::vector<Load> loads);

    const RadialTree& tree() const { return tree_; }
    /// In the order of the tree's nodes.
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Load>& loads() const { return loads_; }
    /// The load at a node; an empty one for a node without a substation.
    const Load& loadAt(const Node& node) const { return node.load ? loads_[*node.load] : noLoad_; }

    /// The base of every load, MW.
    std::vector<double> bases() const;
    /// Adds up `bases`, given for every load, class by class.
    ByLoadClass sumByClass(const std::vector<double>& bases) const;
    /// Insulation losses of the utility's own cables, kW.
    double ownInsulation() const;

private:
    RadialTree tree_;
    std::vector<Node> nodes_;
    std::vector<Load> loads_;
    Load noLoad_;
};

} // namespace tiz::tiz10
