#include "tizoc/calc/flow/flow_runner.h"

#include "platform/base/numbers.h"
#include "tizoc/calc/corona/corona_run.h"
#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/reports.h"

#include <initializer_list>
#include <utility>

namespace tiz::tizoc {
namespace {

constexpr const char* unsolvable = "Расчет УР неосуществим. Смотрите результаты расчета";

void tellEnding(FlowEnding ending, User& user) {
    switch (ending) {
    case FlowEnding::TooManyNodes:
        return user.notice("Превышено разрешенное количество узлов!");
    case FlowEnding::NoNodes:
        return user.notice("Нет узлов!");
    case FlowEnding::NoBranches:
        return user.notice("Нет включенных ветвей!");
    case FlowEnding::StepLimit:
        return user.tell(unsolvable, "Ошибка расчета");
    case FlowEnding::Diverged:
        return user.notice(unsolvable);
    case FlowEnding::TypesRestored:
        return user.notice("Расчет УР методом добавления БУ окончен", 1);
    case FlowEnding::TypesChanged:
        return user.notice(
            "Расчет УР окончен с изменением типа узлов. Результаты расчета могут быть неверными", 3);
    default:
        return;
    }
}

/// A line that lists more nodes than a row holds goes on in the next rows.
std::vector<LogLine> logRows(const QStringList& log) {
    std::vector<LogLine> rows;
    for (QString line : log) {
        while (line.size() > LogLine::width) {
            const qsizetype blank = line.lastIndexOf(' ', LogLine::width);
            const qsizetype end = blank > 0 ? blank : LogLine::width;
            rows.push_back({line.left(end)});
            line.remove(0, end);
        }
        rows.push_back({line});
    }
    return rows;
}

/// The figures of a run that was not solved are no results, and those of the run before it are not the
/// results of the network as it is now. What a loss method made of its earlier regimes, the energies, stays
/// its result.
void clearRegime(Tables& tables) {
    for (TableBase* table :
         std::initializer_list<TableBase*>{&tables.tmpuzl, &tables.tmpvtv, &tables.potoki, &tables.poteri})
        table->clear();
    changeAll(tables.vtv, [](Branch& branch) { branch.clearRegime(); });
}

} // namespace

FlowRunner::FlowRunner(Context& context, LossMethod method)
    : context_(context), settings_(flowSettings(context, method)) {
    context.calculation.pnom_ras = method;
}

FlowRunner::~FlowRunner() {
    context_.runWindow->close();
}

const FlowResult& FlowRunner::run(std::vector<Node> nodes, std::vector<Branch> branches,
                                  std::vector<int> cutOff) {
    last_ = {};
    cutOff_ = std::move(cutOff);
    if (acceptsCorrection()) {
        last_ = solvePowerFlow(std::move(nodes), std::move(branches), settings_, *this);
    } else {
        last_.ending = FlowEnding::Declined;
        last_.nodes = std::move(nodes);
        last_.branches = std::move(branches);
    }
    hasRun_ = true;
    context_.calculation.kon = last_.kon();
    announce();
    return last_;
}

bool FlowRunner::acceptsCorrection() {
    const auto [pLoad, qLoad, pGeneration, qGeneration] = settings_.correction;
    correctionAccepted_ =
        correctionAccepted_ || roundTo(pLoad + qLoad + pGeneration + qGeneration, 9) == 4 ||
        context_.user.agrees(
            {"Коэффициенты коррекции нагрузок и (или) генераций отличны от единицы\nПродолжить расчет?"});
    return correctionAccepted_;
}

bool FlowRunner::showsLog() const {
    if (last_.ending == FlowEnding::InputErrors || last_.ending == FlowEnding::TooManyLinks)
        return true;
    // Only methods of a single regime show the log of an iteration.
    if (!last_.hasIterated() || !hasOneRegime(settings_.method))
        return false;
    return settings_.method != LossMethod::PlainRun || !last_.usable() || last_.overloaded;
}

void FlowRunner::announce() {
    // What the regime is meant to cut off is no news, and regimes that take out the same nodes tell it once.
    const LeftOutNodes unmeant = last_.usable() ? last_.leftOut.except(cutOff_) : LeftOutNodes();
    const bool tellsLeftOut = !unmeant.empty() && unmeant.numbers() != toldLeftOut_;
    if (showsLog() || last_.ending == FlowEnding::StepLimit || tellsLeftOut)
        context_.runWindow->close(); // another window is about to take its place
    if (showsLog() && last_.log != shownLog_) {
        shownLog_ = last_.log;
        context_.user.preview(logReport(context_, last_.log), Preview::NotWaiting);
    }
    if (tellsLeftOut) {
        toldLeftOut_ = unmeant.numbers();
        context_.user.tell(unmeant.summary() + ".\nУзлы названы в сообщениях о ходе расчета.",
                           "Предупреждение", Icon::Warning);
    }
    tellEnding(last_.ending, context_.user);
}

void FlowRunner::store() {
    context_.runWindow->close();
    if (!hasRun_)
        return;
    Tables& tables = context_.tables;
    rememberFlowOutcome(tables, last_.kon());
    if (last_.hasLog())
        tables.err_tab.replaceAll(logRows(last_.log));
    tables.tmp.clear(); // the results viewer builds it anew from the tables below
    if (!last_.usable()) {
        clearRegime(tables);
        return;
    }
    tables.tmpuzl.replaceAll(last_.nodes);
    tables.tmpvtv.replaceAll(last_.branches);
    tables.potoki.replaceAll(last_.potoki);
    tables.poteri.replaceAll(last_.poteri);
    storeCorona(context_, settings_.corona);
}

void FlowRunner::reach(int value) {
    context_.runWindow->showProgress(static_cast<double>(value) / polzun::full);
}

bool FlowRunner::stopRequested() {
    return context_.user.stopRequested();
}

} // namespace tiz::tizoc
