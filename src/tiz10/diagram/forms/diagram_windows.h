#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the dialogs of the diagram. The commands that open the diagram are
/// in tiz10/core/forms/later_windows.h, its windows in platform/diagram/forms/window_names.h.
namespace tiz::tiz10::window {

inline constexpr char nodeDialog[] = "vv_uzl";          ///< one node of the diagram
inline constexpr char feederSectionDialog[] = "vv_vtv"; ///< one section of a feeder's diagram
inline constexpr char lineSectionDialog[] = "vv_lin";   ///< one section of a 0.4 kV line's diagram
inline constexpr char nodeSearch[] = "poisku";          ///< finds a node on the open diagram

} // namespace tiz::tiz10::window

namespace tiz::tiz10 {

struct Context;

/// Adds the program's toolbar, and the commands that open the diagram of the current object: a feeder's or a
/// 0.4 kV line's, to view or to edit.
void addDiagramWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
