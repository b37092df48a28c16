#pragma once

#include "tizoc/core/network.h"

namespace tiz::tizoc {

/// Sets a node's loads and generations to the constant powers that give its energies in `hours`.
/// A node that has no hours gets no power.
void setMeanPowers(Node& node, double hours);

/// The network with the mean powers of all nodes over `hours`.
Network atMeanPowers(Network network, double hours);

} // namespace tiz::tizoc
