/*
 * Removes the energy that merely passes through groups of nodes and then calculates the losses at
 * mean powers. The groups live in register cells: addToTransitGroup fills them and
 * runTransitNetting reads them back. The netting works on the energies of the nodes, so it comes
 * before the network is turned into mean powers.
 */
#include "tizoc/calc/transit/transit_method.h"

#include "tizoc/calc/methods/mean_powers.h"
#include "tizoc/calc/methods/method_run.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {
namespace {

/// The share of its energy that a side keeps when it is netted against the opposite side.
double keptShare(double side, double opposite) {
    // With 100 against 30 the larger side keeps 0.7 and the smaller one 0. The two conditions
    // together also keep the divisor above zero.
    return side > opposite && opposite > 0 ? 1 - opposite / side : 0;
}

// Both sums are complete before the first energy changes, because every share depends on them.
// Energies of 60, 40 and -30 become 42, 28 and 0, which keeps the balance of 70.
void netEnergy(const std::vector<Node*>& members, double Node::*energy) {
    double fedIn = 0;
    double takenOut = 0;
    for (const Node* node : members)
        (node->*energy > 0 ? fedIn : takenOut) += std::abs(node->*energy);
    for (Node* node : members)
        node->*energy *= node->*energy > 0 ? keptShare(fedIn, takenOut) : keptShare(takenOut, fedIn);
}

} // namespace

bool isTransitCandidate(const Node& node) {
    return node.tip_uz != NodeType::Balancing && (node.p_gen != 0 || node.q_gen != 0);
}

void addToTransitGroup(Context& context, int group, int nodeNumber) {
    RegisterTable& name_r = context.tables.name_r;
    const auto holdsNode = [&](const registers::Numbers& cells) {
        return std::ranges::count(nodeNumbers(name_r, cells), nodeNumber) > 0;
    };
    // All groups are searched, not only the chosen one, since a node held by two would be netted
    // twice.
    if (std::ranges::any_of(registers::transitGroups, holdsNode))
        return context.user.pause("Узел уже содержится в одной из групп");

    const registers::Numbers& cells = registers::transitGroups.at(group);
    // Places count from 1 and a zero marks a free cell, so a gap left by a removed node is filled
    // first.
    for (int place = 1; place <= cells.size; ++place) {
        if (cells.get(name_r, place) == 0)
            return cells.set(name_r, place, nodeNumber);
    }
    context.user.pause("Все ячейки ввода заняты, удалите ненужные узлы");
}

void netTransit(std::vector<Node>& nodes, const std::vector<int>& group) {
    // These point into `nodes`, which must not grow or shrink while they are in use.
    std::vector<Node*> members;
    for (const int number : group) {
        const auto node = std::ranges::find(nodes, number, &Node::n_uzl);
        if (number != 0 && node != nodes.end())
            members.push_back(&*node);
    }
    // A node may feed in active energy and take out reactive, so each kind forms its own two
    // sides.
    netEnergy(members, &Node::wp_gen);
    netEnergy(members, &Node::wq_gen);
}

MethodOutcome runTransitNetting(Context& context) {
    Network network = currentNetwork(context.tables);
    for (const registers::Numbers& group : registers::transitGroups)
        netTransit(network.nodes, nodeNumbers(context.tables.name_r, group));
    const double hours = context.period.hours();
    return runSingleRegime(context, LossMethod::TransitNetting, atMeanPowers(std::move(network), hours),
                           averageLoadWeights(hours, context.options.pkzgr));
}

} // namespace tiz::tizoc
