// A full batch of variant runs on pegase1354, from the folder that TIZ_NETWORKS names.

#include "main/calc/variants/variant_runs.h"
#include "main/core/registers.h"
#include "main/support/reference_networks.h"
#include "main/support/test_folder.h"
#include "support/measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

using namespace tiz;
using namespace tiz::mainnet;

/// Varies the load by 1 %, and four of the generators by 10 %.
void planAllVariants(Tables& tables) {
    registers::loadLevels.set(tables.name_r, 1, 99);
    registers::loadLevels.set(tables.name_r, 2, 101);
    // The network must already be loaded, and it needs at least nodeGroupCount nodes with
    // generation, since the loop indexes this list without checking its length.
    const RowIds generators = tables.uzl.where([](const Node& node) { return node.p_gen > 0; });
    // Groups count from 0 in the arrays but from 1 in the level registers, hence group + 1. Each
    // group gets one generator, stored by its node number n_uzl and not by its row id.
    for (int group = 0; group < nodeGroupCount; ++group) {
        registers::secondGenerationLevels.set(tables.name_r, group + 1, 90);
        registers::thirdGenerationLevels.set(tables.name_r, group + 1, 110);
        registers::nodeGroups[group].set(tables.name_r, 1, tables.uzl[generators[group]].n_uzl);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (!hasReferenceNetworks()) {
        std::puts("skipped: TIZ_NETWORKS is not set");
        return 0;
    }
    TestFolder work;
    work.setNetwork(referenceNetwork("pegase1354"));
    planAllVariants(work.tables);
    work.folder.commit();

    QElapsedTimer sincePoll;
    qint64 longestWait = 0;
    // The variants are never stopped, as the answer is always false. The call serves to measure
    // the gap since the previous poll, the first one counting from sincePoll.start().
    work.user.stopWhen = [&] {
        longestWait = std::max(longestWait, sincePoll.restart());
        return false;
    };
    sincePoll.start();
    const double seconds = secondsOf([&] {
        runVariants(work.context, [](int) {});
        work.folder.commit();
    });
    // The number of runs is read from the result table afterwards, so the line shows how many were
    // really stored.
    printFigure(QString("%1 variant runs").arg(work.tables.nxpe.count()), seconds, 2);
    printFigure("longest time between polls for Esc", longestWait / 1000.0, 0.1);
    printFigure("peak memory", peakMegabytes(), 200, "MB");
}
