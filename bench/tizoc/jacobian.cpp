/*
 * Builds the matrix that flow_bench hands to KLU. The tables are read into a circuit, which is
 * prepared and balanced step by step until Newton can fill its block Jacobian. The blocks are then
 * flattened into compressed columns, leaving out the variables that are held. The context is only
 * read; the work is done on local objects.
 */
#include "tizoc/jacobian.h"

#include "tizoc/calc/flow/circuit_reader.h"
#include "tizoc/calc/flow/flow_progress.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/calc/flow/solver/islands.h"
#include "tizoc/calc/flow/solver/newton.h"
#include "tizoc/calc/flow/solver/type_changes.h"
#include "tizoc/core/context.h"

#include <map>

namespace tiz::tizoc {
namespace {

/// The entries of the Jacobian that belong to free variables.
SparseMatrix withoutHeldVariables(const flow::Circuit& circuit, flow::BlockMatrix& jacobian) {
    constexpr int held = -1;
    std::vector<int> angles, magnitudes;
    int size = 0;
    for (const flow::Bus& bus : circuit.buses) {
        // Free variables get consecutive numbers, the angle before the magnitude. If the first bus
        // has both free, it takes 0 and 1; a second with only its angle free takes 2 and held. The
        // same number serves as row and as column.
        angles.push_back(bus.angleIsFree() ? size++ : held);
        magnitudes.push_back(bus.magnitudeIsFree() ? size++ : held);
    }

    std::vector<std::map<int, double>> columns(size);
    const auto put = [&](int row, int column, double value) {
        if (row != held && column != held)
            columns[column][row] = value;
    };
    const auto putBlock = [&](int i, int k) {
        const flow::Block& block = jacobian[jacobian.slot(i, k)];
        put(angles[i], angles[k], block.ps);
        put(angles[i], magnitudes[k], block.pu);
        put(magnitudes[i], angles[k], block.qs);
        put(magnitudes[i], magnitudes[k], block.qu);
    };
    for (int i = 0; i < circuit.size(); ++i) {
        putBlock(i, i);
        for (const flow::Link& link : circuit.linksOf(i))
            putBlock(i, link.neighbour);
    }

    SparseMatrix matrix;
    for (const auto& column : columns) {
        for (const auto& [row, value] : column) {
            matrix.rows.push_back(row);
            matrix.values.push_back(value);
        }
        // Each column appends its end after the initial 0: columns of 2 and 3 entries give 0, 2,
        // 5.
        matrix.columnStarts.push_back(static_cast<int>(matrix.rows.size()));
    }
    return matrix;
}

} // namespace

SparseMatrix firstJacobian(const Context& context) {
    const FlowSettings settings = flowSettings(context, LossMethod::PlainRun);
    std::vector<Node> nodes = context.tables.uzl.rows();
    flow::Circuit circuit = flow::readCircuit(nodes, context.tables.vtv.rows(), settings);
    QStringList lines;
    flow::FlowLog log(lines, false);
    flow::ensureBalancingNode(circuit, log);
    circuit.connect();
    flow::settleIslands(circuit, log);
    const flow::TypeChanges startTypes(circuit, settings.regulatingRange, log);

    FlowProgress unseen;
    flow::Newton newton(circuit, settings.loads, flow::orderForElimination(circuit, unseen).value());
    newton.balance();
    return withoutHeldVariables(circuit, newton.fillJacobian());
}

} // namespace tiz::tizoc
