/*
 * Runs the calculation for each centre of a district or an enterprise, commits the results, and
 * then previews the losses and the collected messages. The preview functions can also be called
 * alone, and then show the last results without a new calculation.
 */
#include "tiz10/results/batch_runs.h"

#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

void calculateCentres(Context& context, const KeyChain& scope, CentreReport reports) {
    Tables& tables = context.tables;
    // Cleared once before the loop, not for each centre, so that the messages of all the centres
    // are still there for the preview at the end.
    tables.err_inf.clear();
    for (const RowId id : tables.zentr.under(scope))
        calculateCentre(context, tables.zentr[id].centreKey(), settingsPeriod(context), reports);
}

} // namespace

void calculateDistrict(Context& context, const KeyChain& district, CentreReport centreReports) {
    context.user.status("Идет расчет потерь по РЭС");
    calculateCentres(context, district, centreReports);
    context.folder.commit();
    context.user.notice("Закончен расчет потерь по РЭС");
    previewLosses(context, ras_res(context, district), LossLayout::potres);
    previewMessages(context, district, settingsPeriod(context).pname_mec);
}

void calculateEnterprise(Context& context, const KeyChain& enterprise) {
    context.user.status("Идет расчет потерь по ПЭС");
    calculateCentres(context, enterprise, CentreReport::None);
    // The returned summaries are not needed; the calls bring the district totals up to date. They
    // must precede the enterprise preview, which is built from those totals.
    for (const RowId id : context.tables.res.under(enterprise))
        ras_res(context, context.tables.res[id].districtKey());
    context.folder.commit();
    context.user.notice("Закончен расчет потерь по ПЭС");
    previewEnterpriseLosses(context, enterprise);
    previewMessages(context, enterprise, settingsPeriod(context).pname_mec);
}

void previewDistrictLosses(Context& context, const KeyChain& district) {
    const LossSummary summary = ras_res(context, district);
    previewLosses(context, context.options.p_fid ? summary : withoutFeeders(summary), LossLayout::potres);
}

void previewEnterpriseLosses(Context& context, const KeyChain& enterprise) {
    // Without a summary nothing is previewed.
    if (const std::optional<LossSummary> summary = ras_pes(context, enterprise))
        previewLosses(context, *summary, LossLayout::potres);
}

} // namespace tiz::tiz10
