#pragma once

/// The names of windows and commands that a later area registers and a window of an earlier area opens. They
/// are declared here, at the bottom, so that every area may include them.
namespace tiz::tiz10::window {

// Registered by data entry, opened from the navigator
inline constexpr char centre[] = "zp";  ///< the current supply centre: its data, calculations and reports
inline constexpr char feeder[] = "fid"; ///< the current feeder
inline constexpr char line[] = "lin04"; ///< the current 0.4 kV line

// Registered by the results, opened from the navigator and the forms of data entry
inline constexpr char enterpriseScreen[] = "mainpes"; ///< calculation and reports of the current enterprise
inline constexpr char districtScreen[] = "mainres";   ///< calculation and archive of the current district
inline constexpr char period[] = "time_pot";          ///< the current centre's losses over a period of days
inline constexpr char monthArchive[] = "read_arx";    ///< the archived months of the current object

// Registered by the diagram, opened from the forms of data entry
inline constexpr char feederDiagram[] = "S_FID";       ///< command: the viewer on the current feeder
inline constexpr char feederDiagramEditor[] = "R_FID"; ///< command: the editor on the current feeder
inline constexpr char lineDiagram[] = "S_UCH04";       ///< command: the viewer on the current 0.4 kV line
inline constexpr char lineDiagramEditor[] = "R_UCH04"; ///< command: the editor on the current 0.4 kV line

// Registered by the program, for the workbook buttons of the forms of data entry
inline constexpr char centreWorkbook[] = "xcentre";       ///< command: the workbook of the current centre
inline constexpr char feederSectionsWorkbook[] = "xuchf"; ///< command: the workbook of a feeder's sections
inline constexpr char lineSectionsWorkbook[] = "xuchl";   ///< command: the workbook of a line's sections

} // namespace tiz::tiz10::window
