// flow_bench DIR: the plain power flow of a working folder, timed against KLU on the same Jacobian.
// The last line of the output is JSON with `kon`, `steps`, `run_ms` and `klu_ms`.

#include "main/calc/flow/circuit_reader.h"
#include "main/calc/flow/flow_progress.h"
#include "main/calc/flow/flow_settings.h"
#include "main/calc/flow/plain_run.h"
#include "main/calc/flow/solver/flow_log.h"
#include "main/calc/flow/solver/islands.h"
#include "main/calc/flow/solver/newton.h"
#include "main/calc/flow/solver/type_changes.h"
#include "main/core/context.h"
#include "main/core/start_up.h"
#include "support/measure.h"
#include "support/scripted_user.h"

#include <QCoreApplication>

#include <klu.h>

#include <cstdio>
#include <map>

namespace {

using namespace tiz;
using namespace tiz::mainnet;

// An odd number of repeats has a true middle: after sorting, index 41 / 2 = 20 has twenty times
// below it and twenty above.
constexpr int repeats = 41;
// One timed KLU solution is an analysis, a full factorisation, and this many refactorisations,
// each followed by a solve.
constexpr int refactorisations = 4;
// The target for the run is this multiple of the KLU time: with 4 ms for KLU, the run may take 10
// ms.
constexpr double allowedRatio = 2.5;

/// A square matrix in compressed columns.
struct SparseMatrix {
    // Starts with a single 0 and gains one number per finished column, so it is one longer than
    // the column count, and size() is 0 for an empty matrix. Column k occupies the positions from
    // columnStarts[k] up to, but not including, columnStarts[k + 1].
    std::vector<int> columnStarts{0};
    std::vector<int> rows;
    std::vector<double> values;

    int size() const { return static_cast<int>(columnStarts.size()) - 1; }
};

/// The entries of the Jacobian that belong to free variables.
SparseMatrix withoutHeldVariables(const flow::Circuit& circuit, flow::BlockMatrix& jacobian) {
    // Free variables are numbered in bus order, the angle before the magnitude, and held ones get
    // -1. If the first bus has both free and the second only its angle, the angles are 0 and 2,
    // the magnitudes 1 and -1, and the size is 3.
    constexpr int held = -1;
    std::vector<int> angles, magnitudes;
    int size = 0;
    for (const flow::Bus& bus : circuit.buses) {
        angles.push_back(bus.angleIsFree() ? size++ : held);
        magnitudes.push_back(bus.magnitudeIsFree() ? size++ : held);
    }

    // The map keeps the rows of a column in ascending order and each row once. A second link to
    // the same neighbour therefore rewrites its entries instead of duplicating them.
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
    // The diagonal block is put separately, as the links only lead to neighbours.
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
        // The end of this column is the start of the next. A column without entries repeats the
        // previous number.
        matrix.columnStarts.push_back(static_cast<int>(matrix.rows.size()));
    }
    return matrix;
}

/// The Jacobian of the first step, of a network that has passed the checks and the ordering.
SparseMatrix firstJacobian(const Context& context) {
    // The steps from here to the Newton object build on one another: the circuit is read, given
    // its balancing node, connected, split into settled islands, and only then ordered for
    // elimination. Every step works on the same circuit object, and the lines of the log are
    // dropped on return.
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
    // value() throws if no ordering came back, and main turns that into an error message.
    flow::Newton newton(circuit, settings.loads, flow::orderForElimination(circuit, unseen).value());
    newton.balance();
    return withoutHeldVariables(circuit, newton.fillJacobian());
}

// The pivot order and the pattern found by klu_factor are reused by each klu_refactor, which
// computes only new numbers. The matrix is not const because KLU takes plain pointers to its
// arrays.
void solveWithKlu(SparseMatrix& a) {
    klu_common common;
    klu_defaults(&common);
    klu_symbolic* symbolic = klu_analyze(a.size(), a.columnStarts.data(), a.rows.data(), &common);
    klu_numeric* numeric =
        klu_factor(a.columnStarts.data(), a.rows.data(), a.values.data(), symbolic, &common);
    std::vector<double> rightSide;
    // klu_factor returns null for a singular matrix. The loop is then skipped, and both free calls
    // below accept a null object.
    for (int step = 0; numeric && step < refactorisations; ++step) {
        // klu_solve overwrites the right side with the solution, so it is filled afresh for each
        // step.
        rightSide.assign(a.size(), 1);
        klu_refactor(a.columnStarts.data(), a.rows.data(), a.values.data(), symbolic, numeric, &common);
        klu_solve(symbolic, numeric, a.size(), 1, rightSide.data(), &common);
    }
    klu_free_numeric(&numeric, &common);
    klu_free_symbolic(&symbolic, &common);
}

// The Jacobian is built once, outside the timed work.
double kluMilliseconds(const Context& context) {
    SparseMatrix jacobian = firstJacobian(context);
    return 1000 * medianSecondsOf(repeats, [&] { solveWithKlu(jacobian); });
}

/// Every repeat starts from committed tables, as the user's does.
double runMilliseconds(Context& context, int& steps) {
    std::vector<double> seconds;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // The commit stays outside the timed call. The caller gets the step count of the last
        // repeat.
        seconds.push_back(secondsOf([&] { steps = UR(context); }));
        context.folder.commit();
    }
    std::ranges::sort(seconds);
    return 1000 * seconds[repeats / 2];
}

int measure(const QString& path) {
    ScriptedUser user;
    if (!isWorkingFolder(path, user))
        throw std::runtime_error("not a working folder of tizoc");
    Folder folder(path);
    Context context(folder, user);
    if (!hasCurrentStructure(context))
        throw std::runtime_error("the tables are of an old structure");
    ms_name(context);
    // Committing here gives the first timed repeat the same committed start as the later ones.
    folder.commit();

    int steps = 0;
    const double run = runMilliseconds(context, steps);
    const FlowOutcome kon = context.calculation.kon;
    // KLU is timed only if the run made a step or ended solved. Otherwise its time is 0, which
    // makes the target 0 too.
    const double klu = steps > 0 || isSolved(kon) ? kluMilliseconds(context) : 0;
    printFigure("plain power flow", run, allowedRatio * klu, "ms");
    printFigure("peak memory", peakMegabytes(), 200, "MB");
    // QByteArray::number writes a decimal point in every locale, as JSON requires; %f would follow
    // the C locale.
    std::printf("{\"kon\": %d, \"steps\": %d, \"run_ms\": %s, \"klu_ms\": %s}\n", static_cast<int>(kon),
                steps, QByteArray::number(run, 'f', 4).data(), QByteArray::number(klu, 'f', 4).data());
    return 0;
}

} // namespace

// Exit codes: 2 for wrong arguments, 1 for an exception, 0 for a finished measurement.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: flow_bench WORKING_FOLDER\n", stderr);
        return 2;
    }
    try {
        return measure(QCoreApplication::arguments().at(1));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "flow_bench: %s\n", error.what());
        return 1;
    }
}
