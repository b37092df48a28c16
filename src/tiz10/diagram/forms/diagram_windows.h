#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tiz10 {

struct Context;

/// Adds the program's toolbar, and the commands that open the diagram of the current object: `S_FID` and
/// `R_FID` view and edit a feeder, `S_UCH04` and `R_UCH04` a 0.4 kV line.
void addDiagramWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
