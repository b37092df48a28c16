#pragma once

namespace tiz {
class Shell;
}

namespace tiz::mainnet {

struct Context;

/// Adds the viewer `sxema`, the editor `rsxem`, the layout command `graf`, and the program's toolbar.
void addDiagramWindows(Shell& shell, Context& context);

} // namespace tiz::mainnet
