/*
 * Lets the user choose a range of archived months and rolls it up anew for each preview or
 * workbook. The range box, the roll-up and the changes share the first month `pm_end_` and the tag
 * `lmec_` of the last one. Deleting uses the last month, while deriving earlier months starts from
 * the first.
 */
#include "tiz10/results/forms/month_archive_form.h"

#include "shared/forms/monthly_supply_form.h"
#include "tiz10/calc/totals/archive_roll_up.h"
#include "tiz10/core/context.h"
#include "tiz10/results/archive/month_archive.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {

// The members are initialised in the order of their declaration, so `range_` has to stay declared
// after the year, the month and the tag that it is given. At first the range is the single month
// `pm_top`.
MonthArchiveForm::MonthArchiveForm(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Архив потерь"), year_(context.period.pnom_god),
      pm_end_(context.period.pm_top), lmec_(monthTag(pm_end_, year_)),
      range_(*this, pm_end_, lmec_, year_,
             [this] { return archivedMonths(context_.tables, path().key, year_); }) {
    setContent(column({pathBox(path().pnamefd()), range_.content(), row({outputs(), changes()})}));
}

Control& MonthArchiveForm::outputs() {
    // The return type must be written out: a deduced one would drop the reference and ask for a
    // copy of the control.
    const auto report = [this](const QString& caption, LossLayout layout) -> Control& {
        return withCumulativeHint(button(caption, [this, layout] { preview(layout); }).icon("report"));
    };
    return column(
        {report("Полная форма", LossLayout::poteri),
         report("Cокращенная форма", LossLayout::potsmall).enabledWhen(aboveCentre()),
         report("Потери мощности", LossLayout::potp).enabledWhen(aboveCentre()),
         withCumulativeHint(button("Вывод в Excel", [this] { writeWorkbook(); }).icon("workbook"))});
}

Control& MonthArchiveForm::changes() {
    return column({
        button("Расчет потерь для предыдущих месяцев", [this] { deriveEarlier(); })
            .icon("calculate")
            .enabledWhen(onDistrict()),
        button("Сформировать годовые энергии", [this] { formAnnualEnergies(context_, path().key, year_); })
            .icon("summary")
            .tip("Сформировать годовые энергии на основе помесячных данных")
            .enabledWhen(aboveCentre()),
        stretch(),
        button("Удалить из архива", [this] { deleteChosen(); }).icon("delete").enabledWhen(onDistrict()),
    });
}

Condition MonthArchiveForm::aboveCentre() const {
    // Relies on the order of the `Level` values, in which an enterprise and a district come before
    // a centre.
    return [this] { return path().purov() < Level::Centre; };
}

Condition MonthArchiveForm::onDistrict() const {
    return [this] { return path().purov() == Level::District; };
}

std::optional<LossSummary> MonthArchiveForm::rollUp() {
    std::optional<LossSummary> summary = ras_arx(context_, path().key, pm_end_, lmec_);
    if (summary)
        summary->object = path(); // as the window shows it, even if it has since been renamed or deleted
    return summary;
}

void MonthArchiveForm::preview(LossLayout layout) {
    if (const std::optional<LossSummary> summary = rollUp())
        previewLosses(context_, *summary, layout);
}

void MonthArchiveForm::writeWorkbook() {
    if (const std::optional<LossSummary> summary = rollUp())
        writeMonthArchiveWorkbook(context_, *summary);
}

void MonthArchiveForm::deleteChosen() {
    if (user().agrees({"Удалить запись?"}))
        deleteMonth(context_.tables, path().key, lmec_);
}

void MonthArchiveForm::deriveEarlier() {
    // The supplies `wm1` must be entered first, since the archived month is scaled to them. If the
    // dialog is not confirmed, the archive stays as it was.
    if (!askMonthlySupply(shell(), context_.tables.comm_inf, &Settings::wm1))
        return;
    // The tag alone shows that the whole year is chosen, so the base month is set to match before
    // it is used. For an ordinary range from March to May the base is March, and January and
    // February are derived.
    if (monthOfTag(lmec_) == wholeYear)
        pm_end_ = wholeYear;
    deriveEarlierMonths(context_, path().key, pm_end_, year_);
}

} // namespace tiz::tiz10
