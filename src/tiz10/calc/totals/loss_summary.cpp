/*
 * Stores a summary's rows as the last report, and strips feeder rows from a summary taken by value
 * and returned.
 */
#include "tiz10/calc/totals/loss_summary.h"

#include "tiz10/core/context.h"

namespace tiz::tiz10 {

void keepAsLastReport(Context& context, const LossSummary& summary) {
    context.tables.poten.replaceAll(summary.rows);
}

LossSummary withoutFeeders(LossSummary summary) {
    std::erase_if(summary.rows, [](const LossReportRow& row) { return row.kod == ReportRowKind::Feeder; });
    return summary;
}

} // namespace tiz::tiz10
