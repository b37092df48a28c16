/*
 * Solves published-size networks read from files and compares them with the results of another
 * solver: voltages, angles, generation, the mismatches of each pass and the total losses. The
 * tests are skipped where the files are not available.
 */
#include "flow_case.h"
#include "platform/tables/csv.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/support/reference_networks.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tiz::tizoc {
namespace {

FlowResult solveReference(const QString& name, const QString& nodeFile) {
    Network network = referenceNetwork(name, nodeFile);
    FlowCase c;
    c.nodes = std::move(network.nodes);
    c.branches = std::move(network.branches);
    return c.solve();
}

void expectSolution(const Node& node, const QStringList& solution) {
    ASSERT_EQ(node.n_uzl, solution[0].toInt());
    // The tolerance goes with the nominal voltage: 0.011 kV at 110 kV.
    EXPECT_NEAR(node.umod, solution[1].toDouble(), 1e-4 * node.unom) << node.n_uzl;
    // The node keeps the tangent of half the angle, so it is turned into degrees before it is
    // compared.
    EXPECT_NEAR(2 * std::atan(node.angle) * 180 / std::numbers::pi, solution[2].toDouble(), 0.005)
        << node.n_uzl;
    // The generations take up the mismatch at which the iteration stops.
    EXPECT_NEAR(node.p_gen, solution[3].toDouble(), 0.05) << node.n_uzl;
    EXPECT_NEAR(node.q_gen, solution[4].toDouble(), 0.05) << node.n_uzl;
}

/// The log has a line for each pass, with the largest mismatches to two decimals.
void expectTrace(const QStringList& log, const std::vector<QStringList>& trace) {
    const QStringList passes = log.filter("Максимальные небалансы");
    // Row 0 of the trace holds the headings, so row n belongs to pass n - 1 of the log.
    for (size_t row = 1; row < trace.size(); ++row) {
        const QString line = passes.value(row - 1);
        // Rounding to two decimals can shift a value by 0.005; the tolerance is just above that.
        EXPECT_NEAR(line.section("P=", 1).left(11).toDouble(), trace[row][1].toDouble(), 0.006);
        EXPECT_NEAR(line.section("Q=", 1).left(11).toDouble(), trace[row][2].toDouble(), 0.006);
    }
}

class ReferenceNetworks : public testing::Test {
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the missing files are not reported
        // as failures.
        if (!hasReferenceNetworks())
            GTEST_SKIP() << "TIZ_NETWORKS is not set";
    }
};

TEST_F(ReferenceNetworks, AgreeWithTheOutsideSolver) {
    for (const auto& [name, steps] :
         {std::pair{"pegase89", 3}, {"illinois200", 3}, {"pegase1354", 4}, {"france1888", 3}}) {
        SCOPED_TRACE(name);
        const FlowResult result = solveReference(name, "uzl.csv");
        ASSERT_EQ(result.ending, FlowEnding::Converged);
        // The number of steps is checked as well, since a less exact Jacobian could reach the same
        // solution more slowly.
        EXPECT_EQ(result.steps, steps);
        expectTrace(result.log, readCsv(referenceFile(name, "trace.csv")));

        const std::vector<QStringList> solution = readCsv(referenceFile(name, "solution.csv"));
        // One row more than there are nodes, for the headings; the loop below pairs the rest by
        // position.
        ASSERT_EQ(solution.size(), result.nodes.size() + 1);
        for (size_t i = 0; i < result.nodes.size(); ++i)
            expectSolution(result.nodes[i], solution[i + 1]);

        double losses = 0;
        for (const PowerLosses& row : result.poteri)
            losses += loadLosses(row);
        EXPECT_NEAR(losses, readCsv(referenceFile(name, "losses.csv"))[1][0].toDouble(), 0.01);
    }
}

TEST_F(ReferenceNetworks, AHopelessStartFails) {
    // The same network from another start: it must end as failed rather than give figures.
    EXPECT_EQ(solveReference("france1888", "uzl_flat.csv").kon(), FlowOutcome::Failed);
}

} // namespace
} // namespace tiz::tizoc
