#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the windows and commands of data entry. Those that the navigator
/// opens are in tiz10/core/forms/later_windows.h.
namespace tiz::tiz10::window {

inline constexpr char shortCircuit[] = "tkz";         ///< how the current supply centre is fed
inline constexpr char districtEntry[] = "enerfid";    ///< the monthly data of the whole current district
inline constexpr char feederSections[] = "uch_fid";   ///< the lines and transformers of the current feeder
inline constexpr char lineSections[] = "uch_04";      ///< the sections of the current 0.4 kV line
inline constexpr char openLineSections[] = "P_UCH04"; ///< command: asks if need be, then opens lineSections
inline constexpr char lineList[] = "fid04";           ///< the 0.4 kV lines of a feeder
inline constexpr char nodeList[] = "uzl10";           ///< the nodes in the buffer of a section editor

} // namespace tiz::tiz10::window

namespace tiz::tiz10 {

struct Context;

/// Lets the shell open the entry forms by name, each on the object that is current at that moment: a supply
/// centre, a feeder, a 0.4 kV line or a district. The section editors first ask when there are no sections.
void addEntryWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
