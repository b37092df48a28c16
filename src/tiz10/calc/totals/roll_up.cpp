/*
 * Builds loss summaries on three levels that depend on each other through stored rows. `ras_god`
 * sums feeders and stores the centre, `ras_res` sums stored centres and stores the district, and
 * `ras_pes` sums stored districts, reading the centres again for the voltage classes. A level is
 * therefore only as current as the last roll-up below it, and changed feeders call for the three
 * in this order. The supply of series feeders is kept out of the totals and carried separately in
 * `ss_enerp`.
 */
#include "tiz10/calc/totals/roll_up.h"

#include "platform/base/text.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/calc/totals/combining.h"
#include "tiz10/calc/totals/reported_feeder.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

/// What a feeder adds to its centre: a series feeder no supply or load, a variant no equipment.
LossTotals contributionOf(const LossReportRow& feeder) {
    LossTotals member = feeder;
    // In a feeder's row these two are ratios to the norm, which cannot be summed; in a total the
    // same columns carry the attainable savings.
    member.tok_real = feeder.garp;
    member.xx_real = feeder.garxx;
    if (feeder.sost)
        member.enerp = member.p_sum = member.p04 = 0;
    if (feeder.v_fid)
        member.sum_tr = member.sum_lin = 0;
    return member;
}

LossSummary emptySummary(const Context& context, const KeyChain& object, const CalculationPeriod& period) {
    return {
        .object = pathOf(context.tables, object), .pname_mec = period.pname_mec, .kol_day = period.kol_day};
}

/// Ends the summary of a district or an enterprise with the classes that carry energy, and with its total.
void appendTotals(LossSummary& summary, const ClassTotals& byClass, const QString& caption,
                  const LossTotals& total) {
    constexpr std::array captions{"Всего по 6 кВ", "Всего по 10 кВ", "Всего по 20 кВ"};
    for (int i = 0; i < std::ssize(captions); ++i) {
        // The class kinds must be consecutive values, since the row's kind is counted up from
        // `Class6`.
        if (const LossTotals& totals = byClass.classes()[i]; totals.enerp + totals.ener04 > 0)
            summary.rows.push_back(totalRow(captions[i], ReportRowKind::Class6 + i, totals));
    }
    summary.rows.push_back(totalRow(caption, ReportRowKind::Total, total));
    // Classes count `enerps` and the total counts `enerp`, so the difference is the supply of
    // series feeders: 120 against 100 gives 20. For an enterprise the two sides come from centres
    // and districts, which must therefore agree.
    summary.ss_enerp = byClass.supply() - total.enerp;
}

} // namespace

LossSummary ras_god(Context& context, const KeyChain& centre, const CalculationPeriod& period) {
    Tables& tables = context.tables;
    LossSummary summary = emptySummary(context, centre, period);
    LossTotals total;
    bool hasFaultyFeeder = false;
    for (const RowId id : tables.fider.under(centre)) {
        const LossReportRow& row =
            summary.rows.emplace_back(reportedFeeder(tables.fider[id], context.options));
        // The report row keeps the feeder's own figures; only the total gets the reduced
        // contribution.
        addMember(total, contributionOf(row));
        summary.ss_enerp += row.sost ? row.enerp : 0;
        hasFaultyFeeder |= row.kod_ur != ResultCode::Ok;
    }
    summary.ss_wstor = total.w_stor;

    double voltage = 0;
    if (const RowId id = tables.zentr.find(centre); id != noRow) {
        Centre& row = tables.zentr.edit(id);
        // The centre's own `ener_stor` replaces the feeders' sum before the row is overwritten,
        // and so survives the assignment below.
        total.ener_stor = row.ener_stor;
        static_cast<LossTotals&>(row) = total;
        row.enerps = total.enerp + summary.ss_enerp;
        row.kod_ur = hasFaultyFeeder ? ResultCode::Failed : ResultCode::Ok;
        row.ras_per = period.ras_per;
        voltage = row.unom;
    }
    // Corrected only after storing. If the corrected value went into the centre's row, each
    // further roll-up would correct it again.
    total.ener_stor = context.options.corrected(total.ener_stor);
    summary.rows.push_back(
        totalRow("Всего по " + formatFixed(voltage, 2) + " кВ", ReportRowKind::Class6, total));
    summary.rows.back().ras_per = period.ras_per;
    keepAsLastReport(context, summary);
    return summary;
}

LossSummary ras_res(Context& context, const KeyChain& district) {
    Tables& tables = context.tables;
    LossSummary summary = emptySummary(context, district, settingsPeriod(context));
    if (tables.zentr.isEmpty())
        return summary;

    ClassTotals byClass;
    LossTotals total;
    for (const Centre& centre : tables.zentr.rows(tables.zentr.under(district))) {
        for (const RowId id : tables.fider.under(centre.centreKey())) {
            // Feeder rows are only shown here. The district's total is formed from the centres'
            // rows, so feeders are not counted twice.
            LossReportRow& row = summary.rows.emplace_back(reportedFeeder(tables.fider[id], context.options));
            row.enerps = row.enerp;
        }
        LossReportRow& row = summary.rows.emplace_back(convertRow<LossReportRow>(centre));
        row.kod = ReportRowKind::Centre;
        row.name = "Всего по " + centre.name;
        // The centre's row holds the uncorrected value, so the correction is applied to this copy.
        row.ener_stor = context.options.corrected(centre.ener_stor);
        byClass.add(row);
        addMember(total, row);
    }
    appendTotals(summary, byClass, "Всего: " + summary.object.pcres(), total);
    summary.ss_wstor = total.w_stor;

    if (const RowId id = tables.res.find(district); id != noRow)
        static_cast<LossTotals&>(tables.res.edit(id)) = total;
    keepAsLastReport(context, summary);
    return summary;
}

std::optional<LossSummary> ras_pes(Context& context, const KeyChain& enterprise) {
    const Tables& tables = context.tables;
    LossSummary summary = emptySummary(context, enterprise, settingsPeriod(context));
    ClassTotals byClass;
    double supply = 0;
    for (const RowId id : tables.zentr.under(enterprise)) {
        auto centre = convertRow<ObjectLosses>(tables.zentr[id]);
        centre.ener_stor = context.options.corrected(centre.ener_stor);
        byClass.add(centre);
        supply += centre.enerp;
        summary.ss_wstor += centre.w_stor;
    }
    if (supply == 0) {
        // No rows have been added yet, so this empties the last report instead of leaving an older
        // one in place.
        keepAsLastReport(context, summary);
        tellNothingToPrint(context.user);
        return std::nullopt;
    }

    LossTotals total;
    for (const RowId id : tables.res.under(enterprise)) {
        // A district's `ener_stor` was corrected before `ras_res` stored it, so unlike that of the
        // centres above it is taken as it is.
        LossReportRow& row = summary.rows.emplace_back(convertRow<LossReportRow>(tables.res[id]));
        row.kod = ReportRowKind::Total;
        addMember(total, row);
    }
    appendTotals(summary, byClass, "Всего по ПЭС", total);
    keepAsLastReport(context, summary);
    return summary;
}

} // namespace tiz::tiz10
