#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the dialogs and commands of the loss methods. Those that the main
/// form opens are in tizoc/core/forms/later_windows.h.
namespace tiz::tizoc::window {

inline constexpr char maximumLossSchemes[] = "metod1"; ///< the typical schemes of the maximum-losses method
inline constexpr char averageLoadSchemes[] = "metod2"; ///< the typical schemes of the average-loads method
inline constexpr char transit[] = "tranzit";           ///< the transit groups and their netting
inline constexpr char outages[] = "avar";              ///< the outages of the month
inline constexpr char saveStages[] = "save_stup";      ///< command: copies the stage files to a named set
inline constexpr char readStages[] = "read_stup";      ///< command: the stages from a saved set
inline constexpr char telemetrySets[] = "gr_ti";       ///< the editor of the telemetry sets
inline constexpr char reverseFlows[] = "peretok";      ///< the telemetry regimes of the reverse-flows method

} // namespace tiz::tizoc::window

namespace tiz::tizoc {

struct Context;

/// Makes the dialogs and commands of the loss methods known to the shell by their names.
void addMethodWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
