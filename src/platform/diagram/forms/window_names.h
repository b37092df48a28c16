#pragma once

/// The names under which the shell knows the windows of a diagram, in both programs.
namespace tiz::diagram::window {

inline constexpr char viewer[] = "sxema";              ///< the diagram, to look at
inline constexpr char editor[] = "rsxem";              ///< the diagram, to edit
inline constexpr char miniMap[] = "maket";             ///< the whole diagram in small, with the part shown
inline constexpr char displaySettings[] = "tool_view"; ///< each program adds its own under this name

} // namespace tiz::diagram::window
