#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the windows of the results. Those that earlier areas open are in
/// tiz10/core/forms/later_windows.h.
namespace tiz::tiz10::window {

inline constexpr char periodArchive[] = "read_arl"; ///< the non-standard periods a centre stored in a year

} // namespace tiz::tiz10::window

namespace tiz::tiz10 {

struct Context;

/// Makes the work screens of an enterprise and of a district, the archive viewer and the period window known
/// to the shell. Each opens on the current object.
void addResultsWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
