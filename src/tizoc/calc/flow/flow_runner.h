#pragma once

#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/power_flow.h"

#include <QStringList>

#include <vector>

namespace tiz::tizoc {

struct Context;

/// Runs the power flows of one calculation before the user's eyes: a single one, or a series of regimes.
///
/// What is the same for all regimes is done once: reading the settings, calculating corona, asking about the
/// correction factors. The run window stays open from one regime to the next, and Esc stops the current one.
/// The regimes are solved in memory; no table changes before store().
class FlowRunner : private FlowProgress {
public:
    /// Makes `method` the current one (`pnom_ras`).
    FlowRunner(Context& context, LossMethod method);
    FlowRunner(const FlowRunner&) = delete;
    FlowRunner& operator=(const FlowRunner&) = delete;
    ~FlowRunner() override;

    /// Solves a regime, sets `kon` and tells the user what went wrong, and which nodes it left without
    /// supply other than `cutOff`, those that the regime is meant to leave without it. The result lasts until
    /// the next run.
    const FlowResult& run(std::vector<Node> nodes, std::vector<Branch> branches,
                          std::vector<int> cutOff = {});

    /// All zeros unless corona is counted (`ras_kor`).
    const CoronaLosses& corona() const { return settings_.corona; }

    /// Closes the run window and leaves the last run in `tmpuzl`, `tmpvtv`, `potoki`, `poteri` and `korona`,
    /// its log in `err_tab` and how it ended in the settings record; `tmp` of an earlier run is emptied. A
    /// last run that was not solved leaves its log only: it empties the tables of flow results and clears the
    /// flows, power losses and currents of `vtv`, whose energies stay. Does nothing when there was no run.
    void store();

private:
    void reach(int value) override;
    bool stopRequested() override;

    bool acceptsCorrection();
    bool showsLog() const;
    void announce();

    Context& context_;
    FlowSettings settings_;
    FlowResult last_;
    QStringList shownLog_;         ///< regimes that fail for the same reason show it once
    std::vector<int> toldLeftOut_; ///< the nodes without supply that the user has been told of last
    std::vector<int> cutOff_;      ///< the nodes that the last regime is meant to leave without supply
    bool hasRun_ = false;
    bool correctionAccepted_ = false;
};

} // namespace tiz::tizoc
