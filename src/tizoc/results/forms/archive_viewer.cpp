/*
 * Lets the user choose a loss method and a month, then prints, exports, deletes or derives
 * archived losses. The chosen method and the month tag in parxiv_ steer every action: archive() is
 * made afresh with the current method, and lastMonth() decodes the tag. Whatever changes the
 * archive or the method ends in listPeriods, which reloads the periods and resets the choice.
 */
#include "tizoc/results/forms/archive_viewer.h"

#include "shared/forms/monthly_supply_form.h"
#include "shared/months.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"
#include "tizoc/results/sheets/loss_workbook.h"

namespace tiz::tizoc {
namespace {

QStringList methodNames() {
    QStringList names;
    // The methods are numbered from 1, and TransitNetting must stay the last one for the list to
    // be complete.
    for (int number = 1; number <= static_cast<int>(LossMethod::TransitNetting); ++number)
        names << nazv_met(LossMethod(number));
    return names;
}

} // namespace

ArchiveViewer::ArchiveViewer(Shell& shell, Context& context)
    : Form(shell, "Архив потерь эл.энергии"), context_(context),
      range_(*this, context.period.pmec_end, parxiv_, context.period.pnom_god, [this] { return periods_; }) {
    // Runs before the content is built, so that the controls start with a list of periods and a
    // chosen month.
    listPeriods();
    setContent(column({
        row({"Название расчетного метода",
             dropDown(methodNames(), &method_).onChange([this] { listPeriods(); })}),
        range_.content(),
        row({outputButtons(),
             column({button("Рассчитать потери для предыдущих месяцев", [this] { deriveEarlierMonths(); })
                         .icon("calculate"),
                     stretch(), button("Удалить из архива", [this] { deleteMonth(); }).icon("delete")})}),
    }));
}

Control& ArchiveViewer::outputButtons() {
    const auto fullForm = [this](const PeriodLosses& losses) {
        user().preview(fullLossReport(context_, losses));
    };
    const auto shortForm = [this](const PeriodLosses& losses) {
        user().preview(shortLossReport(context_, losses));
    };
    const auto workbook = [this](const PeriodLosses& losses) { writeArchiveWorkbook(context_, losses); };
    return column({withCumulativeHint(outputButton("Полная форма", fullForm).icon("report")),
                   withCumulativeHint(outputButton("Сокращенная форма", shortForm).icon("report")),
                   outputButton("Вывод в Excel", workbook).icon("workbook")});
}

Control& ArchiveViewer::outputButton(const QString& caption, const Output& output) {
    // The handler keeps its own copy of output, because the click comes after outputButtons has
    // returned and its local functions are gone. Method and month are read at the click, and
    // without totals nothing is output.
    return button(caption, [this, output] {
        if (const std::optional<PeriodLosses> losses = archive().totalsUpTo(lastMonth()))
            output(*losses);
    });
}

int ArchiveViewer::lastMonth() const {
    return monthOfTag(parxiv_);
}

void ArchiveViewer::listPeriods() {
    periods_ = archive().periods();
    // Relies on periods() giving at least one entry, since front() has no result for an empty
    // list.
    parxiv_ = periods_.front();
}

void ArchiveViewer::deleteMonth() {
    if (archive().deleteMonth(lastMonth()))
        listPeriods();
}

void ArchiveViewer::deriveEarlierMonths() {
    // The monthly supply is asked for first; if that step returns false, nothing is derived and
    // the list stays as it is.
    if (askMonthlySupply(shell(), context_.tables.name_r, registers::monthlySupply.column) &&
        archive().deriveEarlierMonths(lastMonth()))
        listPeriods();
}

/// Other windows may archive a month or change the year meanwhile.
void ArchiveViewer::onRefresh() {
    // Reloads only on a difference, because listPeriods would otherwise throw away the user's
    // choice of month at each refresh.
    if (periods_ != archive().periods())
        listPeriods();
}

} // namespace tiz::tizoc
