#include "tizoc/calc/flow/solver/iteration.h"

#include "platform/base/text.h"
#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/calc/flow/solver/newton.h"
#include "tizoc/calc/flow/solver/type_changes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tiz::tizoc::flow {
namespace {

constexpr double leastThreshold = 0.05;       ///< MW; no setting makes the convergence test stricter
constexpr double firstReference = 5;          ///< MW
constexpr double referenceAfterChange = 1000; ///< MW; a change of type may well raise the mismatch
constexpr double referenceMargin = 5;         ///< thresholds added to a mismatch that becomes the reference
constexpr double smallReference = 10;         ///< MW; up to here passes are counted instead of compared
constexpr double growthPerSmallPass = 0.2;
constexpr double divergingGrowth = 0.8;    ///< the mismatch has not fallen below this share of the reference
constexpr double divergingAngleStep = 0.8; ///< in s
constexpr double hopelessAngleStep = 1;    ///< in s, after a step back
constexpr double stepBackShare = 0.9;
constexpr double angleStepAfterStepBack = 0.3; ///< share of the largest angle step that still counts
constexpr int stepBacksBeforeRemedy = 2;

/// An ending, or nothing while the passes go on.
using Verdict = std::optional<FlowEnding>;

class Iteration {
public:
    Iteration(Circuit& circuit, Newton& newton, const FlowSettings& settings, FlowLog& log)
        : circuit_(circuit), newton_(newton), settings_(settings), log_(log),
          types_(circuit, settings.regulatingRange, log),
          threshold_(std::max(leastThreshold, settings.maxMismatch)), saved_(circuit.size()) {
        saveVoltages();
    }

    IterationOutcome run(FlowProgress& progress) {
        while (!progress.stopRequested()) {
            progress.reach(polzun::iterating(steps_, settings_.maxSteps));
            if (const Verdict verdict = pass())
                return {*verdict, allSteps_};
        }
        return {FlowEnding::Stopped, allSteps_};
    }

private:
    enum class Phase {
        AsGiven,  ///< no type has been changed
        Eased,    ///< more voltages are held to make the run converge
        Restoring ///< converged once; types are being given back and limits enforced
    };

    Verdict pass() {
        mismatch_ = newton_.balance();
        log_.add(mismatchLine(2));
        if (std::isinf(largestMismatch())) {
            restoreVoltages(); // the results are written after a failure too, and need numbers
            return diverged();
        }
        if (steps_ > settings_.maxSteps) {
            log_.add("УР не сошелся за отведенное количество итераций");
            return FlowEnding::StepLimit;
        }
        if (mismatch_.p.value + mismatch_.q.value < threshold_)
            return converged();
        if (isDiverging())
            return backOff();
        step();
        return std::nullopt;
    }

    bool isDiverging() {
        growth_ = reference_ > smallReference ? largestMismatch() / reference_ : growth_ + growthPerSmallPass;
        return !restarted_ && (growth_ > divergingGrowth || lastStep_.s.value > divergingAngleStep);
    }

    void step() {
        lastStep_ = newton_.step();
        ++steps_;
        ++allSteps_;
        restarted_ = false;
        stepBacks_ = 0;
        reference_ = largestMismatch() + referenceMargin * threshold_;
        if (log_.verbose())
            logStep();
    }

    Verdict backOff() {
        newton_.stepBack(stepBackShare);
        lastStep_.s.value *= angleStepAfterStepBack;
        stepBacks_ = lastStep_.s.value > hopelessAngleStep ? stepBacksBeforeRemedy : stepBacks_ + 1;
        if (stepBacks_ < stepBacksBeforeRemedy)
            return std::nullopt;
        if (stepBacks_ > stepBacksBeforeRemedy || !settings_.mayChangeTypes)
            return diverged();
        if (phase_ != Phase::Restoring)
            return ease();
        restoreVoltages();
        types_.undoLast();
        return std::nullopt;
    }

    /// Starts again with more voltages held.
    Verdict ease() {
        if (!types_.holdWorstNodes(mismatch_, lastStep_.u))
            return diverged();
        phase_ = Phase::Eased;
        steps_ = 1;
        stepBacks_ = 0;
        restoreVoltages();
        newton_.forgetLastStep();
        return restart(largestMismatch() + referenceMargin * threshold_);
    }

    Verdict converged() {
        const std::vector<int> violators = types_.beyondLimits();
        if (violators.empty() && phase_ == Phase::AsGiven) {
            log_.add(mismatchLine(2));
            log_.add("Расчет УР окончен без ошибок!");
            return FlowEnding::Converged;
        }
        if (!violators.empty())
            log_.detail("Нарушены пределы по Q, узлы: " + types_.numbers(violators));

        phase_ = Phase::Restoring;
        saveVoltages();
        newton_.forgetLastStep();
        if (types_.restoreOne()) {
            steps_ = 1;
            return restart(referenceAfterChange);
        }
        if (types_.switchToLimit(violators))
            return restart(referenceAfterChange);
        return finishedAfterChanges();
    }

    Verdict restart(double reference) {
        lastStep_ = {};
        reference_ = reference;
        restarted_ = true;
        return std::nullopt;
    }

    FlowEnding finishedAfterChanges() {
        if (const std::vector<int> changed = types_.changed(); !changed.empty()) {
            log_.add("Расчет УР окончен с изменением типа узлов: " + types_.numbers(changed));
            log_.add("Данный режим требует дополнительной проверки и коррекции");
            return FlowEnding::TypesChanged;
        }
        log_.add("Расчет УР методом добавления БУ окончен. Проверьте режим в НАПРЯЖЕНИЯХ И ПОТОКАХ");
        log_.add("Генерации БУ могут отличаться от реальных");
        log_.add("Если результаты расчета вас устраивают, то сохраните режим в качестве базового");
        log_.add("Снимите галочки в опциях ДОБАВЛЕНИЕ БУ... и ИГНОРИРОВАТЬ РЕЗУЛЬТАТЫ...");
        log_.add("Заново повторите расчет и сохраните режим еще раз в качестве базового");
        return FlowEnding::TypesRestored;
    }

    FlowEnding diverged() {
        log_.add("Расчет УР неосуществим при данных начальных условиях");
        log_.add(
            "Воспользуйтесь опцией \"ДОБАВЛЕНИЕ опорных и БУ\" в закладке \"Расчет режима\" ОБЩЕЙ ИНФОРМАЦИИ");
        return FlowEnding::Diverged;
    }

    double largestMismatch() const { return std::max(mismatch_.p.value, mismatch_.q.value); }

    void saveVoltages() { std::ranges::transform(circuit_.buses, saved_.begin(), &Bus::voltage); }

    void restoreVoltages() {
        for (int i = 0; i < circuit_.size(); ++i)
            circuit_.buses[i].voltage = saved_[i];
    }

    QString numberAt(const Peak& peak) const { return QString::number(circuit_.buses[peak.bus].number); }

    QString mismatchLine(int decimals) const {
        const auto [p, q] = mismatch_;
        return QString("Максимальные небалансы по: P= %1 - yзел %2; Q= %3 - узел %4")
            .arg(formatFixed(p.value, 10, decimals), numberAt(p), formatFixed(q.value, 10, decimals),
                 numberAt(q));
    }

    void logStep() {
        const auto [s, u] = lastStep_;
        log_.add("Расчет режима: шаг " + formatFixed(steps_, 3, 0));
        log_.add(' ' + mismatchLine(1));
        log_.add(QString(" Максимальные шаги по: углу= %1 - yзел %2; U= %3 - узел %4")
                     .arg(formatFixed(s.value, 7, 2), numberAt(s), formatFixed(u.value, 8, 1), numberAt(u)));
    }

    Circuit& circuit_;
    Newton& newton_;
    const FlowSettings& settings_;
    FlowLog& log_;
    TypeChanges types_;
    const double threshold_; ///< of the sum of the largest mismatches

    Phase phase_ = Phase::AsGiven;
    std::vector<Voltage> saved_; ///< at the start, later at the last convergence
    Mismatch mismatch_;
    StepSize lastStep_;
    int steps_ = 0; ///< counted against the limit; a limit switch does not reset it
    int allSteps_ = 0;
    int stepBacks_ = 0;     ///< in a row
    bool restarted_ = true; ///< no step has been made since the (re)start, so none can have diverged
    double reference_ = firstReference; ///< what the mismatch is compared with
    double growth_ = 0;
};

} // namespace

IterationOutcome iterate(Circuit& circuit, Newton& newton, const FlowSettings& settings, FlowLog& log,
                         FlowProgress& progress) {
    return Iteration(circuit, newton, settings, log).run(progress);
}

} // namespace tiz::tizoc::flow
