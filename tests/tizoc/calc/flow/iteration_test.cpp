/*
 * Solves small networks and checks how the iteration starts, steps and ends. Most tests build a
 * FlowCase, change its settings or nodes, call solve() and compare the voltage with one worked out
 * directly from the line impedance and the load. A last test solves a thousand random rings and
 * checks the power balance at the nodes of those that count as usable.
 */
#include "flow_case.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

namespace tiz::tizoc {
namespace {

using testing::Contains;
using Complex = std::complex<double>;

// The expected voltages of the one-line cases are worked out with it, so it has to agree with the
// line that oneLine() builds.
constexpr Complex lineImpedance{10, 20};

TEST(Iteration, ASolvedStateNeedsNoStep) {
    FlowCase c = substation();
    c.nodes = c.solve().nodes;
    const FlowResult again = c.solve();
    EXPECT_EQ(again.steps, 0);
    EXPECT_EQ(again.log.value(0), again.log.value(1));
    EXPECT_EQ(again.log.value(2), "Расчет УР окончен без ошибок!");

    c.settings.flatStart = true;
    EXPECT_EQ(c.solve().nodes[0].umod, 110) << "a flat start resets held voltages too";
}

TEST(Iteration, AppliesTemperatureAndCorrectionFactors) {
    FlowCase c = oneLine({20, 10});
    c.nodes[1].p_gen = 4;
    c.nodes[1].q_gen = 2;
    c.settings.temperature = -5;
    // The factors multiply load P, load Q, generation P and generation Q in that order: 20 x 1.5 =
    // 30, 10 x 2 = 20, 4 x 0.5 = 2 and 2 x 3 = 6, which leaves a net load of 28 + j14. The
    // temperature acts on the resistance alone: 10 x (1 + 0.004 x (-5 - 20)) = 9.
    c.settings.correction = {1.5, 2, 0.5, 3};
    const Node node = c.solve().nodes[1];
    EXPECT_NEAR(node.umod, voltageBehind(115, {9, 20}, {28, 14}), 0.01);
    EXPECT_EQ(std::tuple(node.p_load, node.q_load, node.p_gen, node.q_gen), std::tuple(30, 20, 2, 6));
}

TEST(Iteration, LoadsFollowTheirCharacteristics) {
    const auto voltageWith = [](int characteristic, Complex load) {
        FlowCase c = oneLine(load);
        c.settings.loads.set(1, {.a2 = 1, .b2 = 1});
        c.settings.loads.set(11, {.b1 = 1});
        c.nodes[1].tip_cxn = characteristic;
        const FlowResult result = c.solve();
        EXPECT_LE(result.steps, 3) << "the Jacobian must have the load's slope";
        return result.nodes[1].umod;
    };
    // A load that goes with the square of the voltage is a constant impedance, 110² over the
    // conjugate of its power at 110 kV, so the expected voltage is that of a plain divider.
    const Complex loadImpedance = 110.0 * 110.0 / Complex(80, -40);
    EXPECT_NEAR(voltageWith(1, {80, 40}), std::abs(115.0 * loadImpedance / (loadImpedance + lineImpedance)),
                0.01);
    EXPECT_NEAR(voltageWith(2, {80, 40}), 115, 0.01) << "no row, no load";
    const double u = voltageWith(11, {80000, 40});
    // The load depends on the voltage found, so u stands on both sides: this checks that the
    // solution agrees with itself. In row 11 an active load of 80000 acts as 80 MW at 110 kV and
    // goes with the fourth power of the voltage, while the reactive 40 stays constant.
    EXPECT_NEAR(u, voltageBehind(115, lineImpedance, {80 * std::pow(u / 110, 4), 40}), 0.01);
}

TEST(Iteration, AWideReactiveRangeHoldsTheVoltage) {
    FlowCase c = oneLine({20, 10});
    c.nodes[1].qmin = -15;
    c.nodes[1].qmax = 15;
    EXPECT_EQ(c.solve().nodes[1].umod, 110);
    // The range is 15 - (-15) = 30 wide. A width equal to the setting no longer holds the voltage,
    // and the node is solved as a plain load.
    c.settings.regulatingRange = 30;
    EXPECT_NEAR(c.solve().nodes[1].umod, voltageBehind(115, lineImpedance, {20, 10}), 0.01);
}

TEST(Iteration, ASupportedNodeBeyondALimitStaysAtIt) {
    // Without support the voltage would be near 111.5 kV. Holding 118 asks for more than the 5
    // Mvar allowed, and holding 100 for less than -3, so the line carries 10 - 5 = 5 or 10 + 3 =
    // 13 Mvar.
    for (const auto& [held, limit] : {std::pair{118.0, 5.0}, {100.0, -3.0}}) {
        FlowCase c = oneLine({20, 10});
        c.nodes[1].tip_uz = NodeType::Supported;
        c.nodes[1].umod = held;
        c.nodes[1].qmin = -3;
        c.nodes[1].qmax = 5;
        const FlowResult result = c.solve();
        EXPECT_EQ(result.kon(), FlowOutcome::DoneWithTypeChanges);
        EXPECT_EQ(result.nodes[1].q_gen, limit);
        EXPECT_EQ(result.nodes[1].tip_uz, NodeType::Supported);
        EXPECT_NEAR(result.nodes[1].umod, voltageBehind(115, lineImpedance, {20, 10 - limit}), 0.01);
        EXPECT_THAT(result.log, Contains("Расчет УР окончен с изменением типа узлов:  2"));
    }
}

TEST(Iteration, TheStepLimitComesBeforeConvergence) {
    FlowCase c = substation();
    c.settings.maxSteps = 1;
    EXPECT_EQ(c.solve().ending, FlowEnding::StepLimit);
    // The substation needs two steps, so convergence on the last permitted step still counts as
    // converged.
    c.settings.maxSteps = 2;
    EXPECT_EQ(c.solve().ending, FlowEnding::Converged);
}

TEST(Iteration, AnImpossibleLoadFailsUnlessTypesMayChange) {
    // No voltage can carry this load: 115² / 2 = 6612 would have to reach RP + XQ + |S||Z| = 8000
    // + 13602.
    FlowCase c = oneLine({600, 100});
    EXPECT_EQ(c.solve().ending, FlowEnding::Diverged);

    c.settings.mayChangeTypes = c.settings.verbose = true;
    const FlowResult result = c.solve();
    EXPECT_EQ(result.kon(), FlowOutcome::DoneWithTypeChanges);
    EXPECT_THAT(result.log, Contains("Изменены типы узлов: 2 - БУ "));
    EXPECT_THAT(result.log, Contains("Возвращен исходный статус узлa 2"));
    EXPECT_THAT(result.log, Contains("Невозможно вернуть статус узла: 2"));
    // The node ends as a balancing one at 110 kV, since its own type could not be given back.
    EXPECT_EQ(result.nodes[1].umod, 110);
}

TEST(Iteration, MismatchesThatAreNotNumbersFail) {
    FlowCase c = oneLine({1, 0}); // a load beyond all reason is refused before the iteration
    c.settings.loads.set(1, {.a2 = 1e200});
    c.nodes[1].tip_cxn = 1;
    c.settings.mayChangeTypes = true;
    const FlowResult result = c.solve();
    EXPECT_EQ(result.ending, FlowEnding::Diverged);
    // One infinity or NaN among the three terms makes the sum not finite, so a single check covers
    // them all.
    EXPECT_TRUE(std::isfinite(result.nodes[0].p_gen + result.nodes[1].umod + result.branches[0].pot_p));
}

/// A ring with loads from light to impossible, narrow reactive limits and any start.
FlowCase wildRing(std::mt19937& random) {
    const auto upTo = [&](double most) { return std::uniform_real_distribution(0.0, most)(random); };
    // From 0.1 to 100. Loads grow with the scale and impedances shrink with it, so light and heavy
    // rings are equally hard to solve.
    const double scale = std::pow(10, upTo(3) - 1);
    constexpr int size = 6;
    FlowCase c;
    c.settings.mayChangeTypes = true;
    c.addSource(NodeType::Balancing, 110, 115);
    for (int i = 2; i <= size; ++i) {
        Node& node = c.addNode(110, {upTo(2 * scale), upTo(scale)});
        node.tip_uz = upTo(1) < 0.3 ? NodeType::Supported : NodeType::Load;
        node.qmax = upTo(scale);
        // The angle is kept as the tangent of its half, so 0.3 starts the node about 33 degrees
        // off.
        node.angle = upTo(0.3);
    }
    for (int i = 1; i <= size; ++i)
        c.addBranch(i, i % size + 1, upTo(2000 / scale), upTo(5000 / scale));
    return c;
}

TEST(Iteration, AlwaysEndsAndCallsOnlyABalancedNetworkSolved) {
    std::mt19937 random(7);
    std::set<FlowEnding> endings;
    for (int trial = 0; trial < 1000; ++trial) {
        const FlowResult result = wildRing(random).solve();
        endings.insert(result.ending);
        if (!result.usable())
            continue;
        // Flows count as positive when they leave the node, so their sum must equal generation
        // less load, within little more than the 0.05 at which the iteration stops.
        std::map<int, Complex> sent;
        for (const BranchEndFlow& end : result.potoki)
            sent[end.n_uzl] += Complex(end.potok_p, end.potok_q);
        for (const Node& n : result.nodes)
            EXPECT_LT(std::abs(Complex(n.p_gen - n.p_load, n.q_gen - n.q_load) - sent[n.n_uzl]), 0.053)
                << trial;
    }
    // Shows that the random rings really reach these endings; otherwise the balance check above
    // might have met nothing but easy cases.
    EXPECT_THAT(endings, testing::IsSupersetOf({FlowEnding::Converged, FlowEnding::Diverged,
                                                FlowEnding::TypesRestored, FlowEnding::TypesChanged}));
}

} // namespace
} // namespace tiz::tizoc
