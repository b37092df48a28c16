#pragma once

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"

/// The names under which the shell knows the windows and commands of the data core.
namespace tiz::tizoc::window {

inline constexpr char main[] = "main";              ///< the switchboard; closing it ends the program
inline constexpr char settings[] = "comm_inf";      ///< the settings record
inline constexpr char nodes[] = "gruzl";            ///< the node table
inline constexpr char branches[] = "grvtv";         ///< the branch table, or else the balance flags
inline constexpr char balanceFlags[] = "otpvtv";    ///< command: the balance flags, opened as `branches`
inline constexpr char energies[] = "gridener";      ///< the metered energies of the nodes
inline constexpr char wires[] = "kat_lines";        ///< the catalogue of lines
inline constexpr char transformers[] = "kat_tr";    ///< the catalogue of transformers
inline constexpr char districts[] = "name_rn";      ///< the name, report mark and colour of every district
inline constexpr char districtRanges[] = "grraion"; ///< the node number ranges of the districts
inline constexpr char characteristics[] = "grstat"; ///< the static load characteristics
inline constexpr char lineSections[] = "uch";       ///< the four sections of a line
inline constexpr char readCards[] = "read_cdu";     ///< command: the network from a file of dispatch cards
inline constexpr char saveCards[] = "save_cdu";     ///< command: the network into dispatch cards
inline constexpr char takeDiagram[] = "read_graf";  ///< command: the diagram from another data set
inline constexpr char takeArchive[] = "go_arx";     ///< command: archive and catalogues from another folder
inline constexpr char nameBranches[] = "go_nazv";   ///< command: names branches after their end nodes
inline constexpr char emptyNetwork[] = "bd_null";   ///< command: a network of two nodes and a branch

} // namespace tiz::tizoc::window

namespace tiz::tizoc {

/// Makes the windows and commands of the data core known by name, and lets the context close the
/// windows over a table.
void addCoreWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
