/*
 * Sums, deletes and estimates the monthly rows of `arx_pot` for one method and the year of the
 * settings. Reading a range, deleting a month and deriving earlier months all pick their rows
 * through rowsOf(), so the rows of other methods and years stay untouched. The start of a range is
 * no parameter: it is taken from `pmec_end` in the shared context, which therefore has to be set
 * before a range is read or derived.
 */
#include "tizoc/results/loss_archive.h"

#include "shared/month_archive.h"
#include "shared/months.h"
#include "tizoc/calc/methods/loss_totals.h"
#include "tizoc/calc/methods/month_coefficients.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {
namespace {

/// Some archives hold the period text of a run as a row of its own.
bool isPeriodCaption(const EnergyLosses& row) {
    // The leading space is part of the test: a name that begins with the same letters but without
    // it counts as an ordinary row.
    return row.n_unom.startsWith(" за");
}

MonthLoad loadOf(const Context& context, int month) {
    const int year = context.period.pnom_god;
    return {.supply = registers::monthlySupply.get(context.tables.name_r, month),
            .days = tmec(month, year),
            .vday = VDAY(month, year, context.options.pk_free)};
}

/// The insulation losses and the energies supplied stay those of the base month.
MethodTotal scaled(MethodTotal row, const MonthFactors& factors, const QString& tag) {
    using Row = EnergyLosses;
    for (auto figure : {&Row::pot_ple, &Row::pot_pte, &Row::pot_ple1, &Row::pot_pte1, &Row::pot_sum1})
        row.*figure *= factors.dek;
    for (auto figure : {&Row::pot_pxx, &Row::pot_kor, &Row::pot_pxx1, &Row::pot_kor1})
        row.*figure *= factors.dot;
    // Added up afresh, since its parts change by different factors. With parts of 10, 4, 3 and 1,
    // an insulation loss of 2, `dek` 0.5 and `dot` 1, this gives 5 + 2 + 3 + 1 + 2 = 13.
    row.pot_sum = row.pot_ple + row.pot_pte + row.pot_pxx + row.pot_kor + row.pot_piz;
    // Zero stays zero, so a base month without gaps yields estimates for which totalsUpTo() adds
    // no note.
    row.t_miss *= factors.dot;
    row.mec_god = tag;
    return row;
}

} // namespace

QStringList LossArchive::periods() const {
    QStringList tags;
    for (const MethodTotal& row : context_.tables.arx_pot) {
        if (LossMethod(row.nom_ras) == method_)
            tags << row.mec_god;
    }
    return periodList(tags, context_.period.pnom_god);
}

std::optional<PeriodLosses> LossArchive::totalsUpTo(int lastMonth) {
    int& firstMonth = context_.period.pmec_end;
    // Built before the assignment below: `firstMonth` refers to the setting itself, and once it
    // equals `lastMonth`, titleOf() takes its single-month form.
    const QString title = titleOf(firstMonth, lastMonth);
    if (lastMonth == wholeYear)
        firstMonth = wholeYear;

    LossTotals totals;
    QStringList gaps;
    // A reversed range does not enter the loop and ends in the message below. For the whole year
    // both bounds are equal, so one pass reads the rows under the year's own tag.
    for (int month = firstMonth; month <= lastMonth; ++month) {
        for (const MethodTotal& row : context_.tables.arx_pot.rows(rowsOf(month))) {
            if (!isPeriodCaption(row))
                totals.add(row);
            if (row.t_miss != 0)
                gaps << " (" + n_mec(month) + ": " + coverage(row) + ')';
        }
    }
    // Several rows of one month can give the same note, which the title needs once.
    gaps.removeDuplicates();
    if (PeriodLosses losses{totals.rows(), title + gaps.join("")}; !losses.rows.empty())
        return losses;
    tellWrongPeriod(context_.user);
    return std::nullopt;
}

bool LossArchive::deleteMonth(int month) {
    if (!context_.user.agrees({"Удалить запись?"}))
        return false;
    context_.tables.arx_pot.remove(rowsOf(month));
    return true;
}

bool LossArchive::deriveEarlierMonths(int lastMonth) {
    Table<MethodTotal>& arx_pot = context_.tables.arx_pot;
    const int baseMonth = context_.period.pmec_end;
    const std::vector<MethodTotal> base = arx_pot.rows(rowsOf(baseMonth));
    if (baseMonth > lastMonth || lastMonth == wholeYear || base.empty()) {
        tellWrongPeriod(context_.user);
        return false;
    }
    // The losses scale with the square of the supplies; a January base derives nothing and needs none.
    if (baseMonth > 1 && loadOf(context_, baseMonth).supply <= 0) {
        context_.user.notice("Не задан отпуск в сеть за " + n_mec(baseMonth), 3);
        return false;
    }
    for (int month = 1; month < baseMonth; ++month) {
        const MonthFactors factors(loadOf(context_, month), loadOf(context_, baseMonth));
        // Removed first, so that deriving again replaces the estimates instead of doubling them.
        // The loop stops short of the base month, whose own rows stay.
        arx_pot.remove(rowsOf(month));
        for (const MethodTotal& row : base)
            arx_pot.append(scaled(row, factors, monthTag(month, context_.period.pnom_god)));
    }
    context_.folder.commit();
    context_.user.notice("Запись в архив выполнена", 1);
    return true;
}

RowIds LossArchive::rowsOf(int month) const {
    const QString tag = monthTag(month, context_.period.pnom_god);
    return context_.tables.arx_pot.where(
        [&](const MethodTotal& row) { return LossMethod(row.nom_ras) == method_ && row.mec_god == tag; });
}

QString LossArchive::titleOf(int firstMonth, int lastMonth) const {
    const QString yearAndMethod =
        QString::number(context_.period.pnom_god) + " г. методом " + nazv_met(method_);
    if (firstMonth == lastMonth)
        return "за " + n_mec(lastMonth) + " " + yearAndMethod;
    if (lastMonth == wholeYear)
        return yearAndMethod;
    return n_mec(firstMonth) + "-" + n_mec(lastMonth) + " " + yearAndMethod;
}

} // namespace tiz::tizoc
