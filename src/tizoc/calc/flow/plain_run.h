#pragma once

namespace tiz::tizoc {

struct Context;

/// The plain run: the steady state (установившийся режим) of the network as it is entered. It leaves its
/// results in the working tables and in the branches of `vtv`, and returns the number of Newton steps it
/// took. A run that ends before it has read the network leaves the earlier results of the branches.
int UR(Context& context);

} // namespace tiz::tizoc
