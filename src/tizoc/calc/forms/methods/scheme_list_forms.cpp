/*
 * Shows lists of network schemes and runs a loss method over them. The schemes are records of the
 * table comm_inf, and list_ selects which of them a form shows and runs. SchemeListForm supplies
 * the file-name column, the run and the progress line; the derived forms add their own columns and
 * buttons. During a run, runSchemes reports each scheme through a callback that updates the
 * progress line.
 */
#include "tizoc/calc/forms/methods/scheme_list_forms.h"

#include "platform/base/files.h"
#include "platform/ui/grid.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/later_windows.h"

#include <QScopeGuard>

namespace tiz::tizoc {

SchemeListForm::SchemeListForm(Shell& shell, Context& context, SchemeList list, const QString& title,
                               int traits)
    : MethodForm(shell, context, title, traits), schemes_(grid(context.tables.comm_inf)), list_(list) {
    // comm_inf also holds the settings record that BasicMethodForm edits, so the grid must be
    // narrowed to the records of this list.
    schemes_.showRows([this] { return schemeRecords(context_.tables, list_); });
    schemes_.setVisibleRows(10);
    schemes_.column("Cхема", &Settings::sxema).width(list == SchemeList::TelemetryRegimes ? 28 : 60).asPath();
}

Control& SchemeListForm::runButton(const QString& caption) {
    return button(caption, [this] { run(); }).primary();
}

Control& SchemeListForm::progressLine() {
    return liveLabel(&progress_);
}

void SchemeListForm::run() {
    // Clears the line however the run ends, even by an exception. The guard acts after closeAfter,
    // so the form has to outlive its own call of close().
    const auto clearProgress = qScopeGuard([this] { progress_.clear(); });
    // The run occupies the handler of the button, so the form is refreshed here to show the new
    // name before the scheme is calculated.
    const auto announce = [this](const QString& scheme) {
        progress_ = "Расчет cхемы " + shownPath(scheme);
        refresh();
    };
    // The opener depends on the list: the maximum-losses schemes belong to that method's dialog,
    // while the average-loads schemes and the telemetry regimes both belong to the average-loads
    // dialog.
    closeAfter(runSchemes(context_, list_, announce),
               list_ == SchemeList::MaximumLosses ? window::maximumLosses : window::averageLoads);
}

TypicalSchemesForm::TypicalSchemesForm(Shell& shell, Context& context, SchemeList list)
    : SchemeListForm(shell, context, list,
                     list == SchemeList::MaximumLosses ? "Подборка схем для метода наибольших потерь"
                                                       : "Подборка схем для метода средних нагрузок") {
    schemes_.column("Кзап", &Settings::kzgr, "9.99").width(6);
    // t_sr counts days in this list but hours in ReverseFlowsForm, so a value means nothing
    // without its list.
    schemes_.column("Дни", &Settings::t_sr, "999.9").width(7);
    setContent(column({
        schemes_,
        row({button("Добавить", [this, list] { schemes_.append(newTypicalScheme(list)); })
                 .statusTip("Добавить новую запись"),
             button("Удалить", [this] { schemes_.deleteCurrent(); }).statusTip("Удалить текущую запись"),
             button("Выбрать схему", [this] { chooseScheme(); })
                 .tip("Выбрать схему на диске")
                 .enabledWhen([this] { return schemes_.current() != noRow; }),
             stretch(), runButton("Расчет")}),
        progressLine(),
    }));
}

// Needs a current row to write to, which the button ensures by being enabled only when there is
// one.
void TypicalSchemesForm::chooseScheme() {
    const QString path =
        user().chooseFileToOpen({.prompt = "Схема сети:", .extension = "U", .button = "Oткрыть"});
    // An empty path means that no file was chosen, and the row keeps its scheme.
    if (!path.isEmpty())
        schemes_.currentRow().edit().sxema = path;
    schemes_.focus();
}

ReverseFlowsForm::ReverseFlowsForm(Shell& shell, Context& context)
    : SchemeListForm(shell, context, SchemeList::TelemetryRegimes, "Схемы расчетных периодов", Modal) {
    schemes_.column("Кформы", &Settings::k_for, "9.99");
    schemes_.column("Часы", &Settings::t_sr, "9999.9").width(7);
    // The total is there for the user to compare with the period, 744 hours for 31 days. The form
    // does not test it before a run.
    Control& hours =
        display([this] { return listedDuration(context_.tables, SchemeList::TelemetryRegimes); }, "9999.9")
            .tip(
                "Должно совпадать с числом часов расчетного периода. - вы можете изменить данные в графе \"часы\"");
    setContent(column(
        {schemes_, row({"Всего часов", hours, stretch(), runButton("Выполнить расчеты")}), progressLine()}));
}

} // namespace tiz::tizoc
