#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the dialogs and commands of the diagram. Its windows are in
/// platform/diagram/forms/window_names.h, the cards that close with their rows in
/// tizoc/core/forms/later_windows.h.
namespace tiz::tizoc::window {

inline constexpr char search[] = "poisk";        ///< finds a node or a branch on the open diagram
inline constexpr char threeWinding[] = "vv_tr3"; ///< adds a three-winding transformer at a node
inline constexpr char startingNode[] = "add_u1"; ///< asks for the node with which placing begins
inline constexpr char layOut[] = "graf";         ///< command: lays the whole network out anew

} // namespace tiz::tizoc::window

namespace tiz::tizoc {

struct Context;

/// Adds the viewer, the editor, their dialogs, the layout command, and the program's toolbar.
void addDiagramWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
