/*
 * Runs the regimes of a loss method and publishes their sum. `book` solves one regime and adds its
 * energies to totals in memory; `finish` then writes those totals to the tables, sets the period's
 * title and opens the preview. `readCase` supplies networks from files and remembers those it does
 * not find, for the warning about short totals. Regimes must be booked before `finish`, which
 * replaces no totals when no hours were booked.
 */
#include "tizoc/calc/methods/method_run.h"

#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/calc/methods/regime_energies.h"
#include "tizoc/core/context.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {

MethodRun::MethodRun(Context& context, LossMethod method)
    : context_(context), method_(method), flow_(context, method), branches_(context.tables.vtv.rows()) {}

const FlowResult& MethodRun::book(Network regime, const RegimeWeights& weights, std::vector<int> cutOff) {
    const FlowResult& flow =
        flow_.run(std::move(regime.nodes), std::move(regime.branches), std::move(cutOff));
    if (flow.stopped())
        flow_.store(); // the method ends here
    // An unsolved regime returns before its hours are booked, so they show up later as missing
    // from the period.
    if (!flow.usable())
        return flow;

    const auto coronaUncertainty = [this](int district, int voltageClass) {
        return flow_.corona().uncertainty(district, voltageClass);
    };
    for (const EnergyLosses& row : poteri(flow.poteri, weights, context_.period.hours(), coronaUncertainty))
        tmpsum_.add(row);
    branches_.add(flow.branches, weights);
    bookedHours_ = bookedHours_.value_or(0) + weights.bt;
    return flow;
}

std::optional<Network> MethodRun::readCase(const QString& nodeFile) {
    // The first missing file ends the check, so a case that lacks both files is listed under its
    // node file alone.
    for (const QString& file : {nodeFile, companionFile(nodeFile)}) {
        if (file.isEmpty() || !findFile(context_.folder.filePath(file))) {
            const QString shown = '"' + shownPath(file) + '"';
            context_.user.notice("Не существует файла " + shown, 3);
            if (!missingFiles_.contains(shown))
                missingFiles_ << shown;
            return std::nullopt;
        }
    }
    return readNetworkCase(context_.folder.filePath(nodeFile));
}

MethodOutcome MethodRun::finish() {
    flow_.store();
    if (bookedHours_)
        rezult();
    else if (!hasOneRegime(method_)) // there the power flow has told the user why it failed
        context_.user.tell("Ни один режим не рассчитан. Сохранены результаты предыдущего расчета");
    return MethodOutcome::Finished;
}

/// Makes the totals the last result, and shows it.
void MethodRun::rezult() {
    const MethodTotal stamp = stampOfRun();
    // The totals must be stored before the steps below, as the check for an empty result and the
    // report both read `poten`.
    storeTotals(stamp);
    storeBranchResults();
    context_.period.pname_mec = titleOfTotals(stamp);

    if (context_.tables.poten.isEmpty())
        context_.user.notice("Нет информации для печати");
    if (stamp.t_miss != 0)
        context_.user.tell("Не все режимы рассчитаны: " + coverage(stamp) + missingCasesText(),
                           "Предупреждение", Icon::Warning);
    context_.user.preview(fullLossReport(context_, {context_.tables.poten.rows(), context_.period.pname_mec}),
                          Preview::NotWaiting);
}

QString MethodRun::missingCasesText() const {
    if (missingFiles_.isEmpty())
        return {};
    return (missingFiles_.size() == 1 ? "\nНе найден файл " : "\nНе найдены файлы ") +
           missingFiles_.join(", ");
}

/// What every row of the totals says about the run.
MethodTotal MethodRun::stampOfRun() const {
    const Period& period = context_.period;
    MethodTotal stamp;
    stamp.nom_ras = static_cast<int>(method_);
    stamp.mec_god = monthTag(period.pmec_top, period.pnom_god);
    // With 744 hours in the period and 720 booked, `t_miss` becomes 24. A mere rounding difference
    // leaves it unset, so that a complete run gives no warning.
    if (!sameDuration(*bookedHours_, period.hours()))
        stamp.t_miss = period.hours() - *bookedHours_;
    return stamp;
}

void MethodRun::storeTotals(const MethodTotal& stamp) {
    Tables& tables = context_.tables;
    tables.comm_inf.edit(settingsRecord).n_ras = stamp.nom_ras;
    tables.poten.replaceAll(tmpsum_.rows());
    tables.potsum.clear();
    for (const EnergyLosses& row : tables.poten)
        tables.potsum.append({row, stamp.nom_ras, stamp.mec_god, stamp.t_miss});
}

void MethodRun::storeBranchResults() {
    Table<Branch>& vtv = context_.tables.vtv;
    // Results are matched to branches by position. `branches_` was built from the rows of `vtv` in
    // the constructor, so rows must not be added, removed or reordered during a run.
    auto results = branches_.results().begin();
    for (const RowId id : vtv.ids())
        static_cast<BranchResults&>(vtv.edit(id)) = *results++;
}

MethodOutcome runSingleRegime(Context& context, LossMethod method, Network regime,
                              const RegimeWeights& weights) {
    MethodRun run(context, method);
    // Only a stopped flow skips `finish`. One that merely failed still goes there, and with no
    // hours booked the previous totals stay.
    return run.book(std::move(regime), weights).stopped() ? MethodOutcome::Stopped : run.finish();
}

bool sameDuration(double a, double b) {
    return roundTo(a - b, 6) == 0;
}

} // namespace tiz::tizoc
