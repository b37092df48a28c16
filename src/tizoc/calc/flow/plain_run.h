#pragma once

namespace tiz::tizoc {

struct Context;

/// The plain run: the steady state (установившийся режим) of the network as it is entered. It leaves its
/// results in the working tables and in the branches of `vtv`, and returns the number of Newton steps it
/// took. A run that is not solved leaves no figures in the branches, neither its own nor those of the run
/// before it.
int UR(Context& context);

} // namespace tiz::tizoc
