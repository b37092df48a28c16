#pragma once

#include "platform/tables/unknown_cells.h"
#include "tiz10/core/rows/codes.h"
#include "tiz10/core/rows/keys.h"
#include "tiz10/core/rows/loss_results.h"

#include <QString>

namespace tiz::tiz10 {

/// The results of a feeder, a centre or a district, copied out of its row. Keys below the object's level are
/// 0.
struct ObjectLosses : FeederKey, LossTotals {
    QString name;
    double unom = 0;    ///< nominal voltage, kV
    bool sost = false;  ///< series feeder
    bool v_fid = false; ///< variant feeder
    double d_u = 0;     ///< largest voltage drop of a feeder, %
    double podkl = 0;   ///< days switched off
    double enerps = 0;  ///< supply with that of series feeders, thousand kWh
    QString ras_per;    ///< period of the calculation

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A row of the last loss report.
struct LossReportRow : ObjectLosses {
    int kod = 0;                ///< a ReportRowKind
    double garp = 0, garxx = 0; ///< load and no-load losses that a feeder could save, thousand kWh

    void declare(Columns& list) const;
};

/// A row of the monthly loss archive.
struct MonthArchiveRow : ObjectLosses {
    QString mec_god; ///< month tag, " 3/2024"; month 13 is the whole year

    void declare(Columns& list) const;
};

/// A row of a centre's archive of non-standard periods.
struct PeriodArchiveRow : ObjectLosses {
    int god1 = 0, mec1 = 0, day1 = 0; ///< year, month and day of the first day
    int god = 0, mec2 = 0, day2 = 0;  ///< and of the last day

    void declare(Columns& list) const;
};

/// One line of the messages of a calculation or a scheme check.
struct MessageLine {
    QString texts;

    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
