// flow_bench DIR               runs the plain power flow of a working folder, commits its results, and times
//                              it against KLU on the same Jacobian. The last line of the output is JSON with
//                              `kon`, `steps`, `run_ms` and `klu_ms`.
// flow_bench --fill NAME DIR   replaces the network of a working folder by a reference network.

#include "support/measure.h"
#include "support/scripted_user.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/core/context.h"
#include "tizoc/core/settings.h"
#include "tizoc/core/start_up.h"
#include "tizoc/jacobian.h"
#include "tizoc/support/reference_networks.h"

#include <QCoreApplication>

#include <klu.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

using namespace tiz;
using namespace tiz::tizoc;

constexpr int repeats = 31;
constexpr int refactorisations = 4;
constexpr double allowedRatio = 2.5;
constexpr double allowedMegabytes = 200;

/// The yardstick: one analysis, one factorisation, and refactorisations with a solve each.
void solveWithKlu(SparseMatrix& a) {
    klu_common common;
    klu_defaults(&common);
    klu_symbolic* symbolic = klu_analyze(a.size(), a.columnStarts.data(), a.rows.data(), &common);
    klu_numeric* numeric =
        klu_factor(a.columnStarts.data(), a.rows.data(), a.values.data(), symbolic, &common);
    std::vector<double> rightSide;
    for (int step = 0; numeric && step < refactorisations; ++step) {
        rightSide.assign(a.size(), 1);
        klu_refactor(a.columnStarts.data(), a.rows.data(), a.values.data(), symbolic, numeric, &common);
        klu_solve(symbolic, numeric, a.size(), 1, rightSide.data(), &common);
    }
    klu_free_numeric(&numeric, &common);
    klu_free_symbolic(&symbolic, &common);
}

/// Medians, ms.
struct Times {
    double run = 0;
    double klu = 0; ///< 0 for a network that never comes to a Jacobian
};

/// The two take turns, so that other work on the machine slows both alike. Every run starts from committed
/// tables, as the user's does.
Times timeAgainstKlu(Context& context, SparseMatrix jacobian) {
    std::vector<double> run, klu;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        run.push_back(secondsOf([&] { UR(context); }));
        context.folder.commit();
        klu.push_back(jacobian.size() > 0 ? secondsOf([&] { solveWithKlu(jacobian); }) : 0);
    }
    return {1000 * median(run), 1000 * median(klu)};
}

void measure(Context& context) {
    const int steps = UR(context);
    context.folder.commit();
    const FlowOutcome kon = context.calculation.kon;
    const bool iterated = steps > 0 || isSolved(kon);
    const Times times = timeAgainstKlu(context, iterated ? firstJacobian(context) : SparseMatrix());

    if (times.klu > 0)
        printFigure("plain power flow against KLU", times.run / times.klu, allowedRatio, "x");
    printFigure("peak memory", peakMegabytes(), allowedMegabytes, "MB");
    std::printf("{\"kon\": %d, \"steps\": %d, \"run_ms\": %s, \"klu_ms\": %s}\n", static_cast<int>(kon),
                steps, QByteArray::number(times.run, 'f', 4).data(),
                QByteArray::number(times.klu, 'f', 4).data());
}

void fill(Context& context, const QString& network) {
    if (!hasReferenceNetworks())
        throw std::runtime_error("TIZ_NETWORKS is not set");
    replaceNetwork(context, referenceNetwork(network));
    setReferenceConditions(context.tables.comm_inf.edit(settingsRecord));
    context.folder.commit();
}

/// Opens the folder as the program does at its start. The user agrees to every question.
void inFolder(const QString& path, const std::function<void(Context&)>& work) {
    ScriptedUser user;
    if (!isWorkingFolder(path, user))
        throw std::runtime_error("not a working folder of tizoc");
    Folder folder(path);
    Context context(folder, user);
    if (!hasCurrentStructure(context))
        throw std::runtime_error("the tables are of an old structure");
    ms_name(context);
    folder.commit();
    work(context);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments.size() == 1) {
            inFolder(arguments[0], measure);
        } else if (arguments.size() == 3 && arguments[0] == "--fill") {
            inFolder(arguments[2], [&](Context& context) { fill(context, arguments[1]); });
        } else {
            std::fputs("usage: flow_bench [--fill NETWORK] WORKING_FOLDER\n", stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "flow_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
