/*
 * Keeps the loss results of a district month by month and derives further figures from them. One
 * archive table holds district, centre and feeder rows, told apart by zeros in their keys and by a
 * month tag. Archiving copies the current results under the tag of the calculation period, earlier
 * months are made by scaling the rows of a base month, and annual energies are summed from twelve
 * months back into the input tables. Each of these writes ends with a commit followed by a notice.
 */
#include "tiz10/results/archive/month_archive.h"

#include "shared/month_archive.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/numerics/uncertainty.h"
#include "tiz10/core/context.h"
#include "tiz10/results/archive/archived_losses.h"

#include <QSet>
#include <cmath>

namespace tiz::tiz10 {
namespace {

using Row = MonthArchiveRow;
using Archive = Table<Row>;

/// Tells the row of a centre from those of its feeders, and the row of a district from those of its centres.
constexpr int ownRow = 0;

// Covers all levels, since the rows of the district's centres and feeders lie under its key too.
RowIds rowsOfMonth(const Archive& archive, const KeyChain& district, const QString& tag) {
    RowIds ids = archive.under(district);
    std::erase_if(ids, [&](RowId id) { return archive[id].mec_god != tag; });
    return ids;
}

/// The rows of January to December, without the entry for the whole year.
RowIds monthlyRows(const Archive& archive, const KeyChain& key, int year) {
    RowIds ids = archive.under(key);
    std::erase_if(ids, [&](RowId id) {
        const QString& tag = archive[id].mec_god;
        // Without the limits on the month, the entry for the whole year would be added to the
        // twelve months and inflate the annual sums.
        return yearOfTag(tag) != year || monthOfTag(tag) < 1 || monthOfTag(tag) > monthsOfYear;
    });
    return ids;
}

double sumOf(const Archive& archive, const RowIds& ids, double Row::*column) {
    double sum = 0;
    for (const RowId id : ids)
        sum += archive[id].*column;
    return sum;
}

// Counts distinct months, so many rows of one month count once. A month is present as soon as any
// row under the scope has it.
bool hasAllMonths(const Archive& archive, const KeyChain& scope, int year) {
    QSet<int> months;
    for (const RowId id : monthlyRows(archive, scope, year))
        months.insert(monthOfTag(archive[id].mec_god));
    return months.size() == monthsOfYear;
}

// `month` is used directly as the row id in `comm_inf`, so it has to be a real month and not the
// whole-year value.
MonthLoad loadOf(const Context& context, int month, int year) {
    return {.supply = context.tables.comm_inf[month].wm1,
            .days = tmec(month, year),
            .vday = VDAY(month, year, context.options.pk_free)};
}

/// The insulation losses stay those of the base month.
ObjectLosses scaled(ObjectLosses row, const MonthFactors& factors) {
    // Multiplies each of the listed fields in place. `row` is a copy, so the base row can be
    // scaled again for the next month.
    const auto scale = [](double factor, auto&... figures) { ((figures *= factor), ...); };
    scale(factors.dek, row.dwp_sumt, row.dwp_sumt1, row.dwp_suml, row.dwp_suml1, row.dwp_sum, row.dwp_sum1,
          row.dwp04, row.dwp041, row.tok_real);
    scale(factors.dot, row.dwp_sumxx, row.dwp_sumxx1, row.dp_sumx);
    scale(factors.eotn, row.enerp, row.enerps, row.ener_stor, row.w_stor, row.ener04);
    scale(factors.dotn, row.p_sum, row.p04);
    // Take the square of the factor applied to `p_sum` and `p04`: with `dotn` = 0.9 the loads fall
    // to 0.9 and these to 0.81 of the base month.
    scale(factors.dotn * factors.dotn, row.dp_sumt, row.dp_suml, row.dp04);
    // The totals are rebuilt from their parts, because the parts were scaled by different factors
    // and `dw_izol` by none. This has to follow the scaling above.
    row.dwps = row.dwp_sum + row.dwp_sumxx + row.dw_izol;
    // Uncertainties combine as the root of the sum of squares: 3 and 4 with no insulation loss
    // give 5, not 7.
    row.dwps1 = std::hypot(row.dwp_sum1, row.dwp_sumxx1, insulationUncertainty * row.dw_izol);
    return row;
}

} // namespace

bool archiveMonth(Context& context, const KeyChain& district) {
    Tables& tables = context.tables;
    const QString tag = monthTag(context.period.pm_top, context.period.pnom_god);
    // The question is asked only if the month is already archived, and a refusal returns before
    // anything is deleted.
    if (!rowsOfMonth(tables.arx_pot, district, tag).empty() &&
        !context.user.agrees({"Результаты расчета для данного месяца\nв архиве уже существуют. Заменить?"}))
        return false;

    // Old rows go first, so archiving a month again replaces it instead of storing it twice.
    deleteMonth(tables, district, tag);
    const Options& options = context.options;
    // The district, its centres and its feeders are stored under the same tag, which is what lets
    // them be found and deleted together.
    for (const RowId id : tables.res.under(district))
        tables.arx_pot.append({archivedLosses(tables.res[id]), tag});
    for (const RowId id : tables.zentr.under(district))
        tables.arx_pot.append({archivedLosses(tables.zentr[id], options), tag});
    for (const RowId id : tables.fider.under(district))
        tables.arx_pot.append({archivedLosses(tables.fider[id], options), tag});
    announceWhenStored(context, "Запись в архив закончена");
    return true;
}

QStringList archivedMonths(const Tables& tables, const KeyChain& object, int year) {
    const bool ofCentre = levelOf(object) == Level::Centre;
    QStringList tags;
    for (const RowId id : tables.arx_pot.under(object)) {
        const Row& row = tables.arx_pot[id];
        // Keeps only the object's own row, since every centre and feeder below it repeats the same
        // tag. For a district both `nzp` and `nfid` must be 0; for a centre only `nfid`.
        if (row.nres > 0 && (ofCentre || row.nzp == ownRow) && row.nfid == ownRow)
            tags << row.mec_god;
    }
    return periodList(tags, year);
}

void deleteMonth(Tables& tables, const KeyChain& district, const QString& tag) {
    tables.arx_pot.remove(rowsOfMonth(tables.arx_pot, district, tag));
}

void deriveEarlierMonths(Context& context, const KeyChain& district, int baseMonth, int year) {
    Archive& archive = context.tables.arx_pot;
    // Copied out of the table before the loop, which removes and appends rows in that same table.
    const std::vector<Row> baseRows = archive.rows(rowsOfMonth(archive, district, monthTag(baseMonth, year)));
    // A whole-year base has no single row in `comm_inf` to read, so it gets an empty load and is
    // left to the check below.
    const MonthLoad base = baseMonth == wholeYear ? MonthLoad{} : loadOf(context, baseMonth, year);
    if (!isUsableBase(context.user, baseMonth, base.supply, !baseRows.empty()))
        return;

    // Stops short of the base month, whose own rows stay as calculated: a base of April fills
    // January to March.
    for (int month = 1; month < baseMonth; ++month) {
        const QString tag = monthTag(month, year);
        const MonthFactors factors(loadOf(context, month, year), base);
        // Whatever the archive held for this month is replaced without a question.
        deleteMonth(context.tables, district, tag);
        for (const Row& row : baseRows)
            archive.append({scaled(row, factors), tag});
    }
    announceWhenStored(context, "Запись в архив выполнена");
}

void formAnnualEnergies(Context& context, const KeyChain& scope, int year) {
    if (!context.user.agrees(
            {"Введенные данные об энергиях для текущего расчета будут заменены годовыми значениями!"}))
        return;
    Tables& tables = context.tables;
    const Archive& archive = tables.arx_pot;
    // Checked before the first edit, so an incomplete year leaves the entered energies as they
    // were.
    if (!hasAllMonths(archive, scope, year))
        return context.user.pause("В архиве нет данных для всех месяцев выбранного года. "
                                  "Воспользуйтесь блоком расчета потерь для предыдущих месяцев");

    // The archive holds the supplies of feeders and centres as they were calculated with, and the tables as
    // they are entered.
    const Options& options = context.options;
    for (const RowId id : tables.fider.under(scope)) {
        const RowIds months = monthlyRows(archive, tables.fider[id].feederKey(), year);
        Feeder& feeder = tables.fider.edit(id);
        // The sum is converted back to the entered form because the calculation applies the
        // correction itself; storing the archived figure directly would have it corrected twice.
        feeder.enerp = options.entered(sumOf(archive, months, &Row::enerp));
        feeder.ener04 = options.entered(sumOf(archive, months, &Row::ener04));
    }
    for (const RowId id : tables.zentr.under(scope)) {
        // The added 0 narrows the key to the centre's own rows; the centre's key alone would also
        // take in the rows of its feeders.
        const RowIds months = monthlyRows(archive, childOf(tables.zentr[id].centreKey(), ownRow), year);
        tables.zentr.edit(id).ener_stor = options.entered(sumOf(archive, months, &Row::ener_stor));
    }
    announceWhenStored(context, "Годовые энергии сформированы");
}

} // namespace tiz::tiz10
