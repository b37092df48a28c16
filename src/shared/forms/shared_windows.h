#pragma once

/// The names under which both programs know the windows and commands that the shared code binds or opens.
namespace tiz::shared::window {

inline constexpr char manual[] = "sHelp";          ///< command: opens the program's manual
inline constexpr char about[] = "inform";          ///< command: shows the box about the program
inline constexpr char calculator[] = "calculator"; ///< the calculator
inline constexpr char loadGraphs[] = "tip_gr";     ///< the catalogue of daily load graphs
inline constexpr char monthlySupply[] = "otpusk";  ///< the energy supplied into the network month by month

} // namespace tiz::shared::window
