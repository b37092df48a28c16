/*
 * Puts the rows of a summary into `poten` in place of the former ones, and drops feeder rows from
 * a summary taken by value.
 */
#include "dist/calc/totals/loss_summary.h"

#include "dist/core/context.h"

namespace tiz::dist {

void keepAsLastReport(Context& context, const LossSummary& summary) {
    context.tables.poten.replaceAll(summary.rows);
}

LossSummary withoutFeeders(LossSummary summary) {
    std::erase_if(summary.rows, [](const LossReportRow& row) { return row.kod == ReportRowKind::Feeder; });
    return summary;
}

} // namespace tiz::dist
