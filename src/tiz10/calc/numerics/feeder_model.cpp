/*
 * Links a feeder's branches and loads to the nodes of its radial tree and sums values over them.
 * The constructor does all the linking; the other methods only read its result.
 */
#include "tiz10/calc/numerics/feeder_model.h"

#include <utility>

namespace tiz::tiz10 {

FeederModel::FeederModel(const std::vector<Branch>& branches, std::vector<Load> loads)
    : tree_(endsOf(branches)), nodes_(tree_.nodes().size()), loads_(std::move(loads)) {
    for (std::size_t i = tree_.firstFed(); i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        node.parent = tree_.nodes()[i].parent;
        node.branch = branches[tree_.nodes()[i].branch];
        // Needs the parent's path to be complete, so parents must come before their children in
        // the tree's order.
        node.path = nodes_[node.parent].path + node.branch.impedance;
    }
    for (std::size_t load = 0; load < loads_.size(); ++load) {
        const auto node = tree_.fedNode(loads_[load].ends);
        // The first load at a node keeps it.
        if (node && !nodes_[*node].load)
            nodes_[*node].load = load;
    }
}

std::vector<double> FeederModel::bases() const {
    std::vector<double> bases;
    for (const Load& load : loads_)
        bases.push_back(load.base);
    return bases;
}

// `bases` runs parallel to `loads_` and must be at least as long, as its positions are not
// checked.
ByLoadClass FeederModel::sumByClass(const std::vector<double>& bases) const {
    ByLoadClass sums;
    for (std::size_t load = 0; load < loads_.size(); ++load)
        sums[loads_[load].loadClass] += bases[load];
    return sums;
}

double FeederModel::ownInsulation() const {
    double sum = 0;
    for (const Node& node : nodes_) {
        if (!node.branch.consumerOwned)
            sum += node.branch.insulation;
    }
    return sum;
}

} // namespace tiz::tiz10
