/*
 * Checks the error bounds of calculated losses on cases small enough to work by hand. One test
 * builds a feeder model from pairs of nodes and asks how much an uneven spread of load matters;
 * the other turns relative bounds into absolute ones and lets completeSums combine them.
 */
#include "tiz10/calc/numerics/uncertainty.h"
#include "tiz10/calc/totals/combining.h"
#include "tiz10/core/rows/objects.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {
namespace {

using namespace testing;

/// Two loads of 1 MW, proportional to their ratings, behind lines of 1 ohm: side by side or one behind the
/// other.
FeederFlow twoLoads(const FeederModel& model) {
    FeederFlow flow;
    flow.nodes.resize(model.nodes().size());
    for (std::size_t i = 0; i < flow.nodes.size(); ++i)
        flow.nodes[i].load = model.nodes()[i].load ? 1.0 : 0.0;
    return flow;
}

// Each pair of nodes serves twice, as a line and as the load connected between the same nodes.
double spreadOf(const std::vector<Ends>& lines) {
    std::vector<Branch> branches;
    std::vector<Load> loads;
    for (const Ends ends : lines) {
        branches.push_back({.ends = ends, .impedance = {1, 0.4}});
        loads.push_back({.ends = ends});
    }
    const FeederModel model(branches, loads);
    return loadSpreadUncertainty(model, twoLoads(model));
}

TEST(Uncertainty, LoadSpreadCountsOnlyTheResistanceThatLoadsShare) {
    EXPECT_DOUBLE_EQ(spreadOf({{0, 1}, {0, 2}}), 0);
    EXPECT_NEAR(spreadOf({{0, 1}, {1, 2}}), 0.2 * std::sqrt(0.125), 1e-12);
}

TEST(Uncertainty, TotalBoundsAddTheInsulationAtTenPerCent) {
    constexpr MethodUncertainty formFactorGiven{0.0045, 0.1};
    Feeder feeder;
    feeder.dwp_sumt = 10, feeder.dwp_suml = 20, feeder.dwp_sumxx = 5, feeder.dw_izol = 2;
    const RelativeUncertainty relative = relativeUncertainty(formFactorGiven, 0, 2, 1);
    feeder.dwp_sumt1 = feeder.dwp_sumt * relative.transformers;
    feeder.dwp_suml1 = feeder.dwp_suml * relative.lines;
    feeder.dwp_sumxx1 = feeder.dwp_sumxx * relative.noLoad;
    // Needs the three bounds set above. With sqrt(0.0045) = 0.0671 they are 0.671, 1.342 and 0.5;
    // load losses combine to sqrt(0.45 + 1.8) = 1.5, and insulation adds (0.1 * 2)^2 = 0.04.
    completeSums(feeder);
    EXPECT_NEAR(feeder.dwp_sumt1, 0.671, 5e-4);
    EXPECT_NEAR(feeder.dwp_sum1, 1.500, 5e-4);
    EXPECT_NEAR(feeder.dwps1, std::sqrt(0.45 + 1.8 + 0.25 + 0.04), 1e-12);
}

} // namespace
} // namespace tiz::tiz10
