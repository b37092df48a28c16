#pragma once

/// The names of windows and commands that a later area registers and a window of an earlier area opens. They
/// are declared here, at the bottom, so that every area may include them.
namespace tiz::tizoc::window {

// Registered by the calculations, opened from the main form
inline constexpr char powerFlow[] = "UR";            ///< command: the plain power flow
inline constexpr char powerLosses[] = "poterip";     ///< command: the report of the power losses
inline constexpr char corona[] = "korona";           ///< the corona losses of the overhead lines
inline constexpr char variants[] = "avto_ur";        ///< the variant runs
inline constexpr char lastLossReport[] = "poteri";   ///< command: the report of the last loss calculation
inline constexpr char maximumLosses[] = "menu1";     ///< the maximum-losses method
inline constexpr char averageLoads[] = "menum2";     ///< the average-loads method and its variants
inline constexpr char calculatedDays[] = "menu4";    ///< the calculated-days method
inline constexpr char hourlyTelemetry[] = "avto_ti"; ///< the hourly telemetry method
inline constexpr char designDay[] = "xar_day";       ///< the node energies and graphs of the stages
inline constexpr char telemetryRegimes[] = "obmen";  ///< prepares the regimes of the reverse-flows method

// Registered by the results, opened from the main form
inline constexpr char flowViewer[] = "grres";     ///< the nodes and flows of the last power flow
inline constexpr char comparison[] = "menu_diff"; ///< two stored regimes compared
inline constexpr char lossWorkbook[] = "potxls";  ///< command: the workbook of the last calculation
inline constexpr char archive[] = "read_arx";     ///< the archived losses of a method over months
inline constexpr char summary[] = "sum_sys";      ///< command: the report of the network's extent

// Registered by the diagram, closed with the rows they show
inline constexpr char nodeCard[] = "vv_uzl";   ///< one node of the diagram
inline constexpr char branchCard[] = "vv_vtv"; ///< one branch of the diagram

} // namespace tiz::tizoc::window
