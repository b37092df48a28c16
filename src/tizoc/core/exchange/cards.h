#pragma once

#include "tizoc/core/network.h"

namespace tiz::tizoc {

/// Replaces the network by that of a file of dispatch cards, after asking.
void read_cdu(Context& context);

/// Asks for a name and writes the network, in the order given, as dispatch cards.
void save_cdu(Context& context, const Network& network);

} // namespace tiz::tizoc
