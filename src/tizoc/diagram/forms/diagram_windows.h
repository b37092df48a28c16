#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

struct Context;

/// Adds the viewer `sxema`, the editor `rsxem`, the layout command `graf`, and the program's toolbar.
void addDiagramWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
