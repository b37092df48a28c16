#pragma once

/// The names under which the shell knows the windows of a diagram, in both programs.
namespace tiz::diagram::window {

inline constexpr char viewer[] = "sxema";
inline constexpr char editor[] = "rsxem";
inline constexpr char miniMap[] = "maket";
inline constexpr char displaySettings[] = "tool_view"; ///< each program adds its own under this name

} // namespace tiz::diagram::window
