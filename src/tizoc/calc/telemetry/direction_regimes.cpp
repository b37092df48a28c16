/*
 * Groups telemetry sets by the signs of their boundary flows and averages each group into a
 * regime, from which it also derives file letters and node powers. Unused points are zeroed before
 * grouping, and the later steps rely on it. `potr_sum` is a percentage of the mean over all sets,
 * and `loadShare` turns it back into the factor that `regimeNodes` applies to the loads.
 */
#include "tizoc/calc/telemetry/direction_regimes.h"

#include "tizoc/calc/methods/mean_powers.h"

#include <algorithm>
#include <map>
#include <string>

namespace tiz::tizoc {
namespace {

/// The 64 patterns of flow directions (P into the network, O out of it) in the order in which their regimes
/// are listed, grouped by the number of outflows.
constexpr std::array<const char*, 64> patterns = {
    "PPPPPP",

    "PPPPPO", "PPPPOP", "PPPOPP", "PPOPPP", "POPPPP", "OPPPPP",

    "PPPPOO", "PPPOPO", "PPOPPO", "POPPPO", "OPPPPO", "PPPOOP", "PPOPOP", "POPPOP", "OPPPOP", "PPOOPP",
    "POPOPP", "OPPOPP", "OPOPPP", "POOPPP", "OOPPPP",

    "PPPOOO", "PPOPOO", "POPPOO", "OPPPOO", "PPOOPO", "POPOPO", "OPPOPO", "POOPPO", "OPOPPO", "OOPPPO",
    "PPOOOP", "POPOOP", "OPPOOP", "POOPOP", "OPOPOP", "OOPPOP", "POOOPP", "OPOOPP", "OOPOPP", "OOOPPP",

    "PPOOOO", "POPOOO", "OPPOOO", "OPOPOO", "POOPOO", "OOPPOO", "OOOPPO", "OOPOPO", "OPOOPO", "POOOPO",
    "OOOOPP", "OOOPOP", "OOPOOP", "OPOOOP", "POOOOP",

    "OOOOOP", "OOOOPO", "OOOPOO", "OOPOOO", "OPOOOO", "POOOOO",

    "OOOOOO"};

/// Sums over the sets of one pattern.
struct PatternSums {
    int sets = 0;
    double consumption = 0;
    double squaredConsumption = 0;
    std::array<double, boundaryNodeCount> p{};
    std::array<double, boundaryNodeCount> q{};

    void add(const TelemetrySet& set) {
        ++sets;
        consumption += set.p_fakt;
        squaredConsumption += set.p_fakt * set.p_fakt;
        for (size_t point = 0; point < p.size(); ++point) {
            p[point] += set.p[point];
            q[point] += set.q[point];
        }
    }
};

// A stray reading at an unused point would otherwise split a group in two. Zeros make such a point
// P in the pattern and N in the letters. The loop begins at 1 because the first point is always in
// use.
TelemetrySet withoutUnusedPoints(TelemetrySet set, const BoundaryNodes& boundary) {
    for (size_t point = 1; point < boundary.size(); ++point)
        if (boundary[point] <= 0)
            set.p[point] = set.q[point] = 0;
    return set;
}

// The text must match the entries of `patterns` exactly, as it is the key they look up. A zero
// flow counts as P.
std::string patternOf(const TelemetrySet& set) {
    std::string pattern;
    for (size_t point = 0; point < boundaryNodeCount; ++point)
        pattern += set.p[point] < 0 ? 'O' : 'P';
    return pattern;
}

// Needs at least one set and means that are not zero; `directionRegimes` ensures both by its tests
// for positive consumption.
TelemetryRegime meanRegime(const PatternSums& sums, double overallMean, double interval) {
    const double mean = sums.consumption / sums.sets;
    TelemetryRegime regime;
    regime.potr_sum = mean / overallMean * 100;
    regime.t_per = sums.sets * interval;
    // The mean square over the square of the mean: consumptions 80 and 120 give 20800 / 10000 / 2
    // = 1.04, and equal ones give 1.
    regime.k_for = sums.squaredConsumption / (mean * mean) / sums.sets;
    for (size_t point = 0; point < boundaryNodeCount; ++point) {
        regime.pload[point] = sums.p[point] / sums.sets;
        regime.qload[point] = sums.q[point] / sums.sets;
    }
    return regime;
}

} // namespace

std::optional<std::vector<TelemetryRegime>> directionRegimes(const std::vector<TelemetrySet>& sets,
                                                             const BoundaryNodes& boundary, double interval) {
    PatternSums all;
    std::map<std::string, PatternSums> byPattern;
    for (const TelemetrySet& set : sets) {
        const TelemetrySet used = withoutUnusedPoints(set, boundary);
        all.add(used);
        byPattern[patternOf(used)].add(used);
    }

    std::vector<TelemetryRegime> regimes;
    for (const char* pattern : patterns) {
        // A pattern that no set has gets empty sums here and is skipped by the next test.
        const PatternSums& sums = byPattern[pattern];
        if (sums.consumption <= 0)
            continue;
        // Negative sets can outweigh a positive group: groups of 50 and -70 total -20, and a
        // percentage of that mean would have the wrong sign.
        if (all.consumption <= 0)
            return std::nullopt;
        regimes.push_back(meanRegime(sums, all.consumption / all.sets, interval));
    }
    return regimes;
}

QString directionLetters(const TelemetryRegime& regime) {
    QString letters;
    for (size_t point = 0; point < boundaryNodeCount; ++point) {
        // Reactive flow alone is enough for a point to count as measured; it then gets P, since
        // its active mean is not below zero.
        if (regime.pload[point] == 0 && regime.qload[point] == 0)
            letters += 'N';
        else
            letters += regime.pload[point] < 0 ? 'O' : 'P';
    }
    return letters;
}

double loadShare(const TelemetryRegime& regime) {
    return regime.potr_sum / 100;
}

std::vector<Node> regimeNodes(std::vector<Node> nodes, const TelemetryRegime& regime,
                              const BoundaryNodes& boundary, double periodHours) {
    for (Node& node : nodes) {
        // The energies are scaled before `setMeanPowers` derives powers from them: at a `potr_sum`
        // of 125, a `wp_load` of 1000 becomes 1250.
        node.wp_load *= loadShare(regime);
        node.wq_load *= loadShare(regime);
        setMeanPowers(node, periodHours);
    }
    // The measured flows are written last so that they stand. Inflow becomes positive generation
    // and outflow negative. A number without a node is passed over silently, and if two points
    // name one node, the later point wins.
    for (size_t point = 0; point < boundary.size(); ++point) {
        const auto node = std::ranges::find(nodes, boundary[point], &Node::n_uzl);
        if (boundary[point] == 0 || node == nodes.end())
            continue;
        node->p_gen = regime.pload[point];
        node->q_gen = regime.qload[point];
    }
    return nodes;
}

} // namespace tiz::tizoc
