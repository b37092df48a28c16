#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the dialogs of the power flows. Those that the main form opens are
/// in tizoc/core/forms/later_windows.h.
namespace tiz::tizoc::window {

inline constexpr char controlledBranches[] = "group"; ///< the branches whose flows the variant runs record
inline constexpr char smallFactors[] = "small_fak";   ///< the losses that the variant runs leave out
inline constexpr char variantResults[] = "nxpe";      ///< the results of the variant runs
inline constexpr char coronaShares[] = "mec_kor";     ///< the shares of the months in the corona losses

} // namespace tiz::tizoc::window

namespace tiz::tizoc {

struct Context;

/// Gives the context its run window, and adds the commands of the plain power flow and of the report of its
/// losses, and the windows of the corona losses and of the variant runs.
void addFlowWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
