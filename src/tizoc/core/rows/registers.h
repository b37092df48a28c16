#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// Record k of `name_r`. Several unrelated registers lie side by side in this table, each in its
/// own columns and records: tizoc/core/registers.h has the map.
struct RegisterRow {
    int n_raion = 0;     ///< k, which is also the district number
    QString nam_r;       ///< district name
    bool sum_r = false;  ///< the district is marked for reports
    int r_clr = 0;       ///< district colour: red + 256 × green + 65536 × blue
    bool show_p = false; ///< a display flag of the diagram
    int u_clr = 0;       ///< a line colour of the diagram, or a width in pixels
    double wm = 0;       ///< an energy, or a node number
    double p_uzla = 0;   ///< a percentage
    double vetv1 = 0;    ///< a node number, or a power in kW
    double vetv2 = 0;    ///< a node number, or a power in kW
    double npl = 0;      ///< a branch id, a node number, or a power in kW

    void declare(Columns& list) const;
};

/// The node numbers that belong to a district: a row of `raion`.
struct DistrictRange {
    int n_raion = 0; ///< district
    int n_top = 0;   ///< first node number
    int n_end = 0;   ///< last node number, inclusive

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
