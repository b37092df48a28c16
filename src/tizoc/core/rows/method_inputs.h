#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// A group of overhead lines for the corona calculation: a row of `korona`.
struct CoronaGroup {
    int npp = 0;      ///< row number shown in the window
    int n_r = 0;      ///< district; 0 or less counts as 99
    QString nazv;     ///< name of the group
    double otkl = 0;  ///< days of the period on which the lines are off
    double urab = 0;  ///< operating voltage, kV
    double s_faz = 0; ///< total cross-section of a phase, mm²
    int konstr = 0;   ///< construction kind 1..16; 0 or less counts as 1
    double l_sum = 0; ///< total length, km
    int n_lin = 0;    ///< number of lines
    double w_d = 0;   ///< share of the hours with rain, %
    double w_s = 0;   ///< share of the hours with snow, %
    double w_i = 0;   ///< share of the hours with hoarfrost, %
    double d_w = 0;   ///< result: corona losses, thousand kWh
    double d_w1 = 0;  ///< result: their uncertainty
    QString name;     ///< result: why the group was skipped, or blank

    void declare(Columns& list) const;
};

/// A time during which a branch is switched off: a row of `linotkl`.
struct Outage {
    int n_vtv = 0; ///< start node of the branch
    int e_vtv = 0; ///< end node of the branch
    QString nazv;  ///< name of the branch
    int nzap = 0;  ///< place of the branch among the live rows of `vtv` when it was listed
    int date1 = 0; ///< day of the month of switching off
    int hour1 = 0; ///< its hour, 0..24
    int min1 = 0;  ///< its minute, 0..60
    int date2 = 0; ///< day of switching on again
    int hour2 = 0; ///< its hour
    int min2 = 0;  ///< its minute

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
