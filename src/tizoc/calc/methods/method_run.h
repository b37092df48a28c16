#pragma once

#include "tizoc/calc/flow/flow_runner.h"
#include "tizoc/calc/methods/branch_totals.h"
#include "tizoc/calc/methods/loss_totals.h"
#include "tizoc/calc/methods/method_outcome.h"
#include "tizoc/core/network.h"

#include <QStringList>

#include <optional>

namespace tiz::tizoc {

struct Context;

/// The driver that all loss methods share. A method makes the regimes of the period and books them one by
/// one. They are solved and added up in memory, so a run that is given up before `finish` changes no result
/// of the method: its totals and the energies of the branches. The tables of flow results always show the
/// last power flow, or that it was not solved; then `vtv` holds no flows of an earlier run either.
class MethodRun {
public:
    /// Makes `method` the current one.
    MethodRun(Context& context, LossMethod method);

    /// Runs the power flow of a regime and, when it is solved, adds its energy losses to the totals. A power
    /// flow that the user stops ends the method. The regime is meant to leave the nodes `cutOff` without
    /// supply, so the user is not told of them.
    const FlowResult& book(Network regime, const RegimeWeights& weights, std::vector<int> cutOff = {});

    /// Reads the network case of a regime; a bare name is looked for in the working folder. When one of its
    /// two files is missing, the user gets a notice, and is reminded of it when the totals are short.
    std::optional<Network> readCase(const QString& nodeFile);

    /// Stores the totals and shows the loss report. The user is told when they cover only a part of the
    /// period, and of which case files were missing; when no regime was solved the previous result of the
    /// method stays.
    MethodOutcome finish();

private:
    void rezult();
    QString missingCasesText() const;
    MethodTotal stampOfRun() const;
    void storeTotals(const MethodTotal& stamp);
    void storeBranchResults();

    Context& context_;
    LossMethod method_;
    FlowRunner flow_;
    LossTotals tmpsum_; ///< the energy losses of the regimes booked so far
    BranchTotals branches_;
    std::optional<double> bookedHours_; ///< nothing until a regime is booked
    QStringList missingFiles_;          ///< of the cases skipped, as shown to the user
};

/// Runs a method whose only regime stands for the whole period.
MethodOutcome runSingleRegime(Context& context, LossMethod method, Network regime,
                              const RegimeWeights& weights);

/// Whether two durations are equal but for the rounding errors of their sums.
bool sameDuration(double a, double b);

} // namespace tiz::tizoc
