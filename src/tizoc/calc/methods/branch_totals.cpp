/*
 * Adds up the results of a network's branches over several solved regimes. The constructor indexes
 * the branches by their pair of ends, and each `add` finds the place of a regime's branch in that
 * index, then books its energies and peaks. The weights turn powers into energies, while peaks are
 * taken unweighted.
 */
#include "tizoc/calc/methods/branch_totals.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {
namespace {

/// Compares magnitudes, since the charging power of a line is negative.
void keepLargest(double& peak, double value) {
    // The sign survives: after 3 and then -5 the peak is -5.
    if (std::abs(value) > std::abs(peak))
        peak = value;
}

/// Books the part of `flow` that runs in one direction, counted positive.
void addDirectedFlow(double& peak, double& energy, double flow, double hours) {
    if (flow <= 0)
        return;
    peak = std::max(peak, flow);
    energy += flow * hours;
}

void addRegime(BranchResults& total, const Branch& regime, const RegimeWeights& weights) {
    // Mind the two weights: `pot_p` and `pot_q` go with `tx`, but `gen_p`, `gen_q` and the flows
    // below go with `bt`.
    total.pot_w += regime.pot_p * weights.tx;
    total.pot_wq += regime.pot_q * weights.tx;
    total.pot_wx += regime.gen_p * weights.bt;
    total.pot_wqx += regime.gen_q * weights.bt;

    keepLargest(total.pot_p, regime.pot_p);
    keepLargest(total.pot_q, regime.pot_q);
    keepLargest(total.pot_px, regime.gen_p);
    keepLargest(total.pot_qx, regime.gen_q);
    keepLargest(total.tok, regime.tok);

    // Each flow is offered twice, the second time negated, and only the positive one is booked. A
    // `potok_p` of -20 with `bt` = 2 leaves the forward pair alone and gives `potok_pm` 20 and
    // adds 40 to `potokwpm`.
    addDirectedFlow(total.potok_p, total.potokwp, regime.potok_p, weights.bt);
    addDirectedFlow(total.potok_pm, total.potokwpm, -regime.potok_p, weights.bt);
    addDirectedFlow(total.potok_q, total.potokwq, regime.potok_q, weights.bt);
    addDirectedFlow(total.potok_qm, total.potokwqm, -regime.potok_q, weights.bt);
}

} // namespace

BranchTotals::BranchTotals(const std::vector<Branch>& network) : results_(network.size()) {
    // Places are appended in network order, which `add` relies on to pair the k-th parallel
    // branches. The order of the ends matters too: 1-2 and 2-1 are different keys.
    for (size_t place = 0; place < network.size(); ++place)
        parallelsByEnds_[{network[place].nvn, network[place].nvk}].push_back(place);
}

void BranchTotals::add(const std::vector<Branch>& regime, const RegimeWeights& weights) {
    std::vector<bool> matched(results_.size());
    for (const Branch& branch : regime) {
        const auto parallels = parallelsByEnds_.constFind({branch.nvn, branch.nvk});
        if (parallels == parallelsByEnds_.cend())
            continue;
        // If the network has parallels at places 4 and 7, the first such branch of the regime goes
        // to 4, the second to 7, and a third is skipped.
        const auto place = std::ranges::find_if(*parallels, [&](size_t index) { return !matched[index]; });
        if (place == parallels->end())
            continue;
        // Marked before the service check, so a branch that is out of service still uses up its
        // place and the next parallel is not booked under it.
        matched[*place] = true;
        if (branch.isInService())
            addRegime(results_[*place], branch, weights);
    }
}

} // namespace tiz::tizoc
