#pragma once

namespace tiz {
class Shell;
}

/// The names under which the shell knows the windows and commands of the data core.
namespace tiz::tiz10::window {

inline constexpr char navigator[] = "poisk";       ///< the tree of all objects, from which all work starts
inline constexpr char settings[] = "comm_inf";     ///< the period and the options of the calculations
inline constexpr char wires[] = "kat_lin";         ///< the catalogue of wires and cables
inline constexpr char transformers[] = "kat_tran"; ///< the catalogue of transformers
inline constexpr char addData[] = "add_inf";       ///< command: asks for a folder, opens otherDatabase
inline constexpr char otherDatabase[] = "addinf";  ///< the objects of another database, to copy from
inline constexpr char nodeShift[] = "plus";        ///< how far the nodes of an added scheme shift

} // namespace tiz::tiz10::window

namespace tiz::tiz10 {

class CopyBuffer;
struct Context;

/// Makes the windows and commands of the data core known by name.
void addCoreWindows(Shell& shell, Context& context, CopyBuffer& buffer);

} // namespace tiz::tiz10
