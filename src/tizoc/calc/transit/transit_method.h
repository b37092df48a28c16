#pragma once

#include "tizoc/calc/methods/method_outcome.h"
#include "tizoc/core/rows/node.h"

#include <vector>

// Transit is energy that only passes through the network from one neighbour to another. The user gathers the
// nodes where it enters and leaves into groups, which are kept in the register table.

namespace tiz::tizoc {

struct Context;

/// A node that can carry transit: it has a generation and does not balance the network.
bool isTransitCandidate(const Node& node);

/// Puts a node into the first free cell of a group, counted from 0, or tells the user why not.
void addToTransitGroup(Context& context, int group, int nodeNumber);

/// Nets the generation energies of a group, active and reactive apart. The side that carries more keeps the
/// group's balance, shared in proportion, and the other side becomes 0. A group with one side only, or with
/// equal sides, becomes 0 altogether. Numbers that name no node are skipped.
void netTransit(std::vector<Node>& nodes, const std::vector<int>& group);

/// Method 9: the average-loads method after the transit of every group has been netted.
MethodOutcome runTransitNetting(Context& context);

} // namespace tiz::tizoc
