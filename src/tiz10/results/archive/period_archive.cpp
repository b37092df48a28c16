/*
 * Stores the last results of a centre in `arx_zp` as rows stamped with the period, and finds them
 * again by comparing that stamp. A period is stored as a block: the feeder rows first, the
 * centre's own row last. Reading back relies on this order, since `ras_arz` takes the last row as
 * the total. Replacing a period deletes its old block before the new one is appended.
 */
#include "tiz10/results/archive/period_archive.h"

#include "shared/month_archive.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/core/context.h"
#include "tiz10/results/archive/archived_losses.h"

#include <algorithm>
#include <tuple>

namespace tiz::tiz10 {
namespace {

using Archive = Table<PeriodArchiveRow>;

// The inverse of `stamped`: both must change together when a date field is added, or stored
// periods are no longer found. The year of the last day travels in `god`, outside the dates.
StoredPeriod periodOf(const PeriodArchiveRow& row) {
    return {{.pday1 = row.day1, .pmec1 = row.mec1, .pgod1 = row.god1, .pday2 = row.day2, .pmec2 = row.mec2},
            row.god};
}

PeriodArchiveRow stamped(const ObjectLosses& losses, const StoredPeriod& period) {
    const CustomPeriod& dates = period.dates;
    return {losses, dates.pgod1, dates.pmec1, dates.pday1, period.god, dates.pmec2, dates.pday2};
}

// All six numbers must agree, so periods that merely overlap are separate entries. A period that
// was never stored gives an empty list.
RowIds rowsOfPeriod(const Archive& archive, const KeyChain& centre, const StoredPeriod& period) {
    RowIds ids = archive.under(centre);
    std::erase_if(ids, [&](RowId id) { return periodOf(archive[id]) != period; });
    return ids;
}

/// The equipment is counted anew, without variants; the possible savings are not kept.
ObjectLosses centreLosses(const Centre& centre, const std::vector<Feeder>& feeders, const Options& options) {
    ObjectLosses row = archivedLosses(centre, options);
    // The sums must start from zero here, because the loop adds to them. Feeders with `st_bal` 3
    // and 2 and one with `v_fid` set give a `sum_tr` of 5.
    row.tok_real = row.xx_real = row.sum_tr = row.sum_lin = 0;
    for (const Feeder& feeder : feeders) {
        if (!feeder.v_fid) {
            row.sum_tr += feeder.st_bal;
            row.sum_lin += feeder.dl_bal;
        }
    }
    return row;
}

QString dateText(int day, int month, int year) {
    return QString("%1.%2.%3").arg(day, 2).arg(month, 2).arg(year, 4);
}

} // namespace

// The archive window finds the chosen period by this text, so all six numbers have to appear in
// it.
QString StoredPeriod::text() const {
    return "с " + dateText(dates.pday1, dates.pmec1, dates.pgod1) + " по " +
           dateText(dates.pday2, dates.pmec2, god);
}

bool archivePeriod(Context& context, const KeyChain& centre, const StoredPeriod& period) {
    Tables& tables = context.tables;
    if (!rowsOfPeriod(tables.arx_zp, centre, period).empty() &&
        !context.user.agrees({"Результаты расчета для данного периода\nв архиве уже существуют. Заменить?"}))
        return false;

    deletePeriod(tables, centre, period);
    const Options& options = context.options;
    const std::vector<Feeder> feeders = tables.fider.rows(tables.fider.under(centre));
    for (const Feeder& feeder : feeders)
        tables.arx_zp.append(stamped(archivedLosses(feeder, options), period));
    // The centre's row has to follow those of its feeders; otherwise `ras_arz` would take a feeder
    // for the total.
    for (const RowId id : tables.zentr.under(centre))
        tables.arx_zp.append(stamped(centreLosses(tables.zentr[id], feeders, options), period));
    announceWhenStored(context, "Запись в архив закончена");
    return true;
}

std::vector<StoredPeriod> archivedPeriods(const Tables& tables, const KeyChain& centre, int year) {
    std::vector<StoredPeriod> periods;
    for (const RowId id : tables.arx_zp.under(centre)) {
        const StoredPeriod period = periodOf(tables.arx_zp[id]);
        // Only neighbouring repeats are dropped, which relies on the rows of a period standing
        // together as they were appended. Three feeders and their centre give four rows but one
        // entry.
        if (period.god == year && (periods.empty() || periods.back() != period))
            periods.push_back(period);
    }
    // Year, then month, then day: 1.12.2023 comes before 5.1.2024. Periods with the same first day
    // keep the order of the table.
    std::ranges::stable_sort(periods, {}, [](const StoredPeriod& period) {
        return std::tuple(period.dates.pgod1, period.dates.pmec1, period.dates.pday1);
    });
    return periods;
}

void deletePeriod(Tables& tables, const KeyChain& centre, const StoredPeriod& period) {
    tables.arx_zp.remove(rowsOfPeriod(tables.arx_zp, centre, period));
}

std::optional<LossSummary> ras_arz(Context& context, const ObjectPath& centre, const StoredPeriod& period) {
    const CalculationPeriod covered = customPeriod(period.dates, period.god);
    if (covered.kol_day < 1) {
        tellWrongPeriod(context.user);
        return std::nullopt;
    }
    LossSummary summary{.object = centre, .pname_mec = covered.pname_mec, .kol_day = covered.kol_day};
    const Archive& archive = context.tables.arx_zp;
    for (const RowId id : rowsOfPeriod(archive, centre.key, period))
        summary.rows.push_back({archive[id]});
    // A period without rows gives a summary without totals, which still becomes the last report.
    if (!summary.rows.empty()) {
        LossReportRow& total = summary.rows.back();
        total.kod = ReportRowKind::Class6;
        summary.ss_enerp = total.enerps - total.enerp;
        summary.ss_wstor = total.w_stor;
    }
    keepAsLastReport(context, summary);
    return summary;
}

} // namespace tiz::tiz10
