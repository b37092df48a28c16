#pragma once

#include "tiz10/core/object_path.h"
#include "tiz10/core/rows/reports.h"

#include <vector>

namespace tiz::tiz10 {

struct Context;

/// What a roll-up gives the loss reports and sheets.
struct LossSummary {
    ObjectPath object;
    QString pname_mec; ///< the period, for titles
    int kol_day = 0;   ///< its days
    std::vector<LossReportRow> rows;
    double ss_enerp = 0; ///< supply into series feeders, thousand kWh
    double ss_wstor = 0; ///< transit through the 6-20 kV network, thousand kWh
};

/// Makes the summary the last report: its rows replace those of `poten`.
void keepAsLastReport(Context& context, const LossSummary& summary);

/// The summary with its total rows only.
LossSummary withoutFeeders(LossSummary summary);

} // namespace tiz::tiz10
