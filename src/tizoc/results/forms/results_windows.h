#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the windows of the results. Those that the main form opens are in
/// tizoc/core/forms/later_windows.h.
namespace tiz::tizoc::window {

inline constexpr char savedRegimes[] = "menu_reg"; ///< stores the last power flow as a regime, deletes others

} // namespace tiz::tizoc::window

namespace tiz::tizoc {

struct Context;

/// Adds the windows of voltages and flows, of saved regimes, of their comparison and of the loss archive, and
/// the commands of the network summary and of the workbook.
void addResultsWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
