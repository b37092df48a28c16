#pragma once

#include "tizoc/calc/methods/regime_weights.h"
#include "tizoc/core/rows/branch.h"

#include <QHash>

#include <utility>
#include <vector>

namespace tiz::tizoc {

/// The results of the network's branches over the regimes of one method run: energies are summed, and of
/// powers, flows and currents the largest is kept.
///
/// A regime may come from a network case with other branches or another order, so its branches are known by
/// their ends: the k-th of its parallel branches is the k-th of the network's. Others are left out.
class BranchTotals {
public:
    explicit BranchTotals(const std::vector<Branch>& network);

    /// Books the branches of a solved regime.
    void add(const std::vector<Branch>& regime, const RegimeWeights& weights);

    /// The results of each branch of the network, in its order.
    const std::vector<BranchResults>& results() const { return results_; }

private:
    QHash<std::pair<int, int>, std::vector<size_t>> parallelsByEnds_;
    std::vector<BranchResults> results_;
};

} // namespace tiz::tizoc
