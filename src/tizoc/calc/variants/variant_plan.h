#pragma once

#include "tizoc/core/network.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/rows/variant_run.h"

#include <array>
#include <utility>
#include <vector>

namespace tiz::tizoc {

struct FlowResult;

/// One combination of levels 0..2: of the total load, then of the generation of each node group.
/// Level 0 is the network as entered.
using Variant = std::array<int, 1 + nodeGroupCount>;

/// The variants that the register table asks for, how each changes the network and what is recorded of it.
class VariantPlan {
public:
    VariantPlan(const RegisterTable& name_r, Network network);

    /// The last group changes fastest. A level of 100 % would only repeat level 0 and is left out.
    std::vector<Variant> variants() const;
    /// The network of a variant, and its row of `nxpe` as far as the input goes.
    std::pair<Network, VariantRun> prepare(const Variant& variant) const;
    /// Completes the row with the losses and the controlled flows.
    void record(const Variant& variant, const FlowResult& result, VariantRun& run) const;

private:
    static constexpr int levelCount = 3;

    void recordFlows(const FlowResult& result, VariantRun& run) const;

    Network network_;
    std::array<std::array<double, levelCount>, 1 + nodeGroupCount> percents_; ///< by factor and level
    std::array<std::vector<size_t>, nodeGroupCount> groups_;                  ///< places of the nodes
    std::vector<int> districts_;                                              ///< those that are counted
    std::array<std::vector<double>, levelCount> smallFactors_; ///< kW: of all counted districts, then of each
    std::vector<double> controlledStarts_;
    std::vector<double> controlledEnds_;
};

/// By how much the small factor of the whole network exceeds those of the districts at a load level 0..2, kW.
double smallFactorImbalance(const RegisterTable& name_r, int level);

} // namespace tiz::tizoc
