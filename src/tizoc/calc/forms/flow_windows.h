#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

struct Context;

/// Gives the context its run window, and adds the commands "UR" (the plain power flow) and "poterip" (the
/// report of its losses) and the windows "korona" and "avto_ur".
void addFlowWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
