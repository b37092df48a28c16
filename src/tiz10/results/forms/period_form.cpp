/*
 * Calculates one centre for dates chosen by the user, and archives or exports the results. The
 * dates live in the shared `customPeriod`, so a period adopted in the archive window also appears
 * here. The year of the last day is fixed when the window opens, and `kol_day_` remembers how many
 * days the stored results cover.
 */
#include "tiz10/results/forms/period_form.h"

#include "platform/ui/shell.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/context.h"
#include "tiz10/results/forms/period_archive_form.h"
#include "tiz10/results/forms/results_windows.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {

PeriodForm::PeriodForm(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Нестандартный период времени", Modal),
      year_(context.period.pnom_god) {
    kol_day_ = daysOfStoredResults();
    setContent(column({pathBox(path().pnamefd()), dates(), commands()}));
}

Control& PeriodForm::dates() {
    CustomPeriod& period = context_.customPeriod;
    // The first day may lie in the year before, so a period can run over New Year: with 2024 as
    // the year, the first year is 2023 or 2024.
    return group(
        "Расчетный период",
        {fields({
            {"c:", field(&period.pday1, "99"), dropDown(genitiveMonthNames(), &period.pmec1).named("pmec1"),
             spinner(&period.pgod1, year_ - 1, year_).named("pgod1")},
            {"по:", field(&period.pday2, "99"), dropDown(genitiveMonthNames(), &period.pmec2).named("pmec2"),
             display([this] { return year_; }, "9999")},
        })});
}

Control& PeriodForm::commands() {
    return column({
        button("Расчет потерь", [this] { calculate(); }).icon("calculate").primary(),
        button("Запись результатов расчета в локальный архив", [this] { archive(); })
            .icon("to_archive")
            .tip("Производите запись в архив сразу после расчета")
            .enabledWhen([this] { return mayArchive_; }),
        button("Просмотр локального архива потерь", [this] { viewArchive(); }).icon("archive"),
        button("Вывод потерь в Excel", [this] { writeWorkbook(); })
            .icon("workbook")
            .tip("Дополнительная информация выводится при выдаче в EXEL"),
    });
}

CalculationPeriod PeriodForm::shownPeriod() const {
    return customPeriod(context_.customPeriod, year_);
}

/// The centre was last calculated either in this window, for the period that it still shows, or for that of
/// the settings.
int PeriodForm::daysOfStoredResults() const {
    const CalculationPeriod shown = shownPeriod();
    const bool isOfShown = rowAt(context_.tables.zentr, Level::Centre)->ras_per == shown.ras_per;
    // If the results belong to another period, or the shown dates are not valid, the length of the
    // settings period is used.
    return isOfShown && shown.kol_day > 0 ? shown.kol_day : context_.period.days();
}

void PeriodForm::calculate() {
    const CalculationPeriod period = shownPeriod();
    // Checked before anything is calculated, so wrong dates leave the stored results and the
    // archiving flag unchanged.
    if (period.kol_day < 1)
        return user().notice("Задайте правильный расчетный период");
    calculateAndReportCentre(context_, path().key, period);
    // Set only after the run, when the stored results really cover this many days.
    kol_day_ = period.kol_day;
    mayArchive_ = true;
}

void PeriodForm::archive() {
    // If the user keeps the stored period, archiving stays possible.
    if (archivePeriod(context_, path().key, {context_.customPeriod, year_}))
        mayArchive_ = false;
}

void PeriodForm::viewArchive() {
    mayArchive_ = false;
    shell().close(window::periodArchive); // one that is still open may be another centre's
    if (archivedPeriods(context_.tables, path().key, year_).empty())
        user().pause("В архиве нет информации");
    else
        shell().open<PeriodArchiveForm>(window::periodArchive, context_, path(), year_);
}

void PeriodForm::writeWorkbook() {
    CalculationPeriod period = shownPeriod();
    // The dates may have been edited since the run, so the length comes from the stored results.
    // After a run for 1.12 to 31.1 it stays 31 + 31 = 62 days until the next run.
    period.kol_day = kol_day_;
    writePeriodWorkbook(context_, ras_god(context_, path().key, period));
}

/// The first year may have been chosen under other settings.
void PeriodForm::onRefresh() {
    // The reference writes through to the shared dates. With 2024 as the year, 2023 is kept, while
    // 2021 becomes 2024.
    if (int& firstYear = context_.customPeriod.pgod1; firstYear != year_ - 1)
        firstYear = year_;
}

} // namespace tiz::tiz10
