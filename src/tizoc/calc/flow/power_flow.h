#pragma once

#include "tizoc/calc/flow/flow_ending.h"
#include "tizoc/calc/flow/left_out.h"
#include "tizoc/core/loss_method.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/flow_results.h"
#include "tizoc/core/rows/node.h"

#include <QStringList>

#include <vector>

namespace tiz::tizoc {

class FlowProgress;
struct FlowSettings;

/// What one power flow found.
struct FlowResult {
    FlowEnding ending = FlowEnding::Declined;
    int steps = 0;           ///< Newton steps made in all
    bool overloaded = false; ///< the log names an overloaded branch
    LeftOutNodes leftOut;    ///< the nodes that lack supply, taken out of the run

    std::vector<Node> nodes;      ///< the input rows with voltages and generations: `tmpuzl`
    std::vector<Branch> branches; ///< the input rows, renumbered, with signed flows and losses: `tmpvtv`
    std::vector<BranchEndFlow> potoki;
    std::vector<PowerLosses> poteri;
    QStringList log; ///< `err_tab`

    FlowOutcome kon() const;
    bool usable() const { return ending >= FlowEnding::Converged; }
    bool stopped() const;

    bool hasReadInput() const { return ending >= FlowEnding::NoNodes; }
    bool hasLog() const { return ending >= FlowEnding::Stopped; }
    bool hasIterated() const { return ending >= FlowEnding::StepLimit; }
};

/// The power flow (`process`): the steady state of a meshed network. It touches no table and shows nothing;
/// FlowRunner does both. The stages are checks, islands, ordering, iteration, flows and losses.
FlowResult solvePowerFlow(std::vector<Node> nodes, std::vector<Branch> branches, const FlowSettings& settings,
                          FlowProgress& progress);

} // namespace tiz::tizoc
