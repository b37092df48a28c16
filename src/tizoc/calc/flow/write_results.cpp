/*
 * Turns a solved circuit into result rows for nodes, branches and branch ends, and books losses on
 * the way. Phasors are computed once from the final voltages and shared by both passes. Branch
 * ends come first, then nodes; each pass adds to the ledger, whose table is taken after both.
 * Figures beyond the limits are cut and lead to a warning in the log, but the rows are still
 * written.
 */
#include "tizoc/calc/flow/write_results.h"

#include "platform/base/units.h"
#include "tizoc/calc/flow/end_flow.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/loss_ledger.h"
#include "tizoc/calc/flow/overloads.h"
#include "tizoc/calc/flow/power_flow.h"
#include "tizoc/calc/flow/solver/flow_log.h"

#include <algorithm>

namespace tiz::tizoc::flow {
namespace {

std::vector<Complex> phasorsOf(const Circuit& circuit) {
    std::vector<Complex> phasors(circuit.size());
    std::ranges::transform(circuit.buses, phasors.begin(),
                           [](const Bus& bus) { return bus.voltage.u * bus.voltage.direction(); });
    return phasors;
}

// Losses and shunt go out in units a thousand times smaller than the flow: 0.35 becomes 350.
BranchEndFlow flowRow(const Node& node, const Node& neighbour, const Branch& branch, const EndFlow& flow) {
    return {.n_uzl = node.n_uzl,
            .nvk = neighbour.n_uzl,
            .namev = neighbour.name_uz,
            .npl = branch.npl,
            .potok_p = flow.power.real(),
            .potok_q = flow.power.imag(),
            .pot_p = flow.losses.real() * kilo,
            .pot_q = flow.losses.imag() * kilo,
            .gen_p = flow.shunt.real() * kilo,
            .gen_q = flow.shunt.imag() * kilo,
            .tok = flow.current,
            .d_u = flow.voltageDrop};
}

/// A branch row shows its flow at `nvn`, but its shunt where the model has it, which may be the other end.
void writeBranch(Branch& branch, const Link& link, const BranchEndFlow& end) {
    // The row fills up over the calls for its two ends; the end away from `nvn` adds at most the
    // shunt.
    if (end.n_uzl == branch.nvn) {
        branch.potok_p = end.potok_p;
        branch.potok_q = end.potok_q;
        branch.pot_p = end.pot_p;
        branch.pot_q = end.pot_q;
        branch.tok = end.tok;
    }
    if (link.atStart) {
        branch.gen_p = end.gen_p;
        branch.gen_q = end.gen_q;
    }
}

void writeNode(Node& node, const Bus& bus, const FlowSettings& settings) {
    node.umod = bus.voltage.u;
    node.angle = bus.voltage.s;
    node.p_gen = bus.generation.real();
    node.q_gen = bus.generation.imag();
    // Scales the row in place, so a second call on the same row would correct the load twice.
    node.p_load *= settings.correction.pLoad;
    node.q_load *= settings.correction.qLoad;
    // A load node keeps the reactive energy already in its row. Elsewhere 50 Mvar over 24 hours
    // give 1200.
    if (bus.type != BusType::Load)
        node.wq_gen = node.q_gen * settings.periodHours;
    if (bus.type == BusType::Balancing)
        node.wp_gen = node.p_gen * settings.periodHours;
}

/// Writes and books both ends of every calculated branch. True when a figure had to be cut.
bool writeBranches(const Circuit& circuit, const std::vector<Complex>& phasors, LossLedger& ledger,
                   FlowResult& result) {
    bool overflows = false;
    // One row for each link at most, since excluded nodes are skipped.
    result.potoki.reserve(circuit.links().size());
    for (int i = 0; i < circuit.size(); ++i) {
        if (circuit.buses[i].type == BusType::Excluded)
            continue;
        for (const Link& link : circuit.linksOf(i)) {
            const EndFlow flow = flowAt(circuit, i, link, phasors);
            // The element knows its row in the branch table, while node rows share the index of
            // the buses.
            Branch& branch = result.branches[circuit.elements[link.element].row];
            result.potoki.push_back(flowRow(result.nodes[i], result.nodes[link.neighbour], branch, flow));
            writeBranch(branch, link, result.potoki.back());
            ledger.bookEnd(i, link, flow);
            overflows |= flow.overflows;
        }
    }
    return overflows;
}

/// Writes and books every node. True when a generation had to be cut: a balancing node takes whatever the
/// shunts at it ask, however absurd.
bool writeNodes(Circuit& circuit, const std::vector<Complex>& phasors, const FlowSettings& settings,
                LossLedger& ledger, std::vector<Node>& nodes) {
    bool overflows = false;
    for (int i = 0; i < circuit.size(); ++i) {
        Bus& bus = circuit.buses[i];
        if (bus.type != BusType::Excluded) {
            // This load can differ from the one in the equations, as at a supported node with a
            // quadratic characteristic, so the generation is found again to match it.
            const Complex load = settings.loads.reported(bus);
            const Complex current = bus.selfAdmittance * phasors[i] + circuit.neighbourCurrent(i, phasors);
            // Load plus the power sent into the network: 20 and 100 ask for 120.
            bus.supply(load + phasors[i] * std::conj(current));
            // Has to come before writeNode(), which copies the generation into the row.
            overflows |= cutToFlowLimits(bus.generation);
            ledger.bookBus(i, load);
        }
        // Excluded nodes get their row too, with the generation they already had.
        writeNode(nodes[i], bus, settings);
    }
    return overflows;
}

} // namespace

void writeResults(Circuit& circuit, const FlowSettings& settings, FlowLog& log, FlowResult& result) {
    const std::vector<Complex> phasors = phasorsOf(circuit);
    LossLedger ledger(circuit);
    bool overflows = writeBranches(circuit, phasors, ledger, result);
    // With a short-circuiting || the nodes would go unwritten after an overflow among the
    // branches.
    overflows |= writeNodes(circuit, phasors, settings, ledger, result.nodes);
    result.poteri = ledger.table(settings);

    // Works on the branch rows, so writeBranches() must have filled them.
    result.overloaded = reportOverloads(result.branches, log);
    if (overflows) {
        log.add("**** Расчетные потоки (потери) превышают допустимые величины!");
        log.add("**** Расчет режима выполнен неверно. Проверьте опции расчета УР и исходные данные!");
    }
    if (!result.leftOut.empty())
        log.add(result.leftOut.summary());
    log.add(ledger.inflowLine());
}

} // namespace tiz::tizoc::flow
