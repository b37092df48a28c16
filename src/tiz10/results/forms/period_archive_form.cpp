/*
 * Lists the stored periods of one centre as texts and previews, exports or deletes the chosen one.
 * The list, the choice and the buttons all depend on `periods_`, which `onRefresh` reads anew from
 * the archive.
 */
#include "tiz10/results/forms/period_archive_form.h"

#include "shared/forms/month_range_box.h"
#include "tiz10/results/sheets/workbooks.h"

namespace tiz::tiz10 {

PeriodArchiveForm::PeriodArchiveForm(Shell& shell, Context& context, const ObjectPath& centre, int year)
    : EntryForm(shell, context, centre, "Архив потерь"), year_(year) {
    setContent(column({
        pathBox(centre.pnamefd()),
        row({"Архив за период:", dropDown([this] { return entries(); }, &chosen_).width(30), stretch()}),
        row({withCumulativeHint(
                 command("Полная форма", [this] { preview(LossLayout::poteri); }).icon("report")),
             withCumulativeHint(
                 command("Cокращенная форма", [this] { preview(LossLayout::potsmall); }).icon("report")),
             withCumulativeHint(command("Вывод в Excel", [this] { writeWorkbook(); }).icon("workbook")),
             command("Удалить из архива", [this] { deleteChosen(); }).icon("delete")}),
    }));
}

// The texts stand in the order of `periods_`, so an index in one is valid in the other.
QStringList PeriodArchiveForm::entries() const {
    QStringList texts;
    for (const StoredPeriod& period : periods_)
        texts << period.text();
    return texts;
}

Control& PeriodArchiveForm::command(const QString& caption, Action action) {
    return button(caption, std::move(action)).enabledWhen([this] { return !periods_.empty(); });
}

StoredPeriod PeriodArchiveForm::adoptChosen() {
    // A text that is not in the list gives index -1, for which `at` throws. The buttons are
    // disabled while the list is empty, and `onRefresh` keeps the choice among the entries.
    const StoredPeriod period = periods_.at(entries().indexOf(chosen_));
    context_.customPeriod = period.dates;
    return period;
}

void PeriodArchiveForm::preview(LossLayout layout) {
    if (const std::optional<LossSummary> summary = ras_arz(context_, path(), adoptChosen()))
        previewLosses(context_, *summary, layout);
}

void PeriodArchiveForm::writeWorkbook() {
    if (const std::optional<LossSummary> summary = ras_arz(context_, path(), adoptChosen()))
        writePeriodArchiveWorkbook(context_, *summary);
}

void PeriodArchiveForm::deleteChosen() {
    // The period is adopted only after the user agrees, so a refusal leaves the period window's
    // dates alone.
    if (user().agrees({"Удалить запись?"}))
        deletePeriod(context_.tables, path().key, adoptChosen());
}

void PeriodArchiveForm::onRefresh() {
    periods_ = archivedPeriods(context_.tables, path().key, year_);
    // After a deletion the chosen text is gone and the first entry takes its place. With no
    // entries left, `value(0)` gives an empty string instead of failing.
    if (const QStringList texts = entries(); !texts.contains(chosen_))
        chosen_ = texts.value(0);
}

} // namespace tiz::tiz10
