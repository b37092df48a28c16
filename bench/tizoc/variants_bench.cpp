// A full batch of variant runs on pegase1354, from the folder that TIZ_NETWORKS names.

#include "tizoc/calc/variants/variant_runs.h"
#include "tizoc/core/registers.h"
#include "tizoc/long_run.h"
#include "tizoc/skipping.h"
#include "tizoc/support/reference_networks.h"
#include "tizoc/support/test_folder.h"

#include <QCoreApplication>

namespace {

using namespace tiz;
using namespace tiz::tizoc;

/// Varies the load by 1 %, and four of the generators by 10 %.
void planAllVariants(Tables& tables) {
    registers::loadLevels.set(tables.name_r, 1, 99);
    registers::loadLevels.set(tables.name_r, 2, 101);
    const RowIds generators = tables.uzl.where([](const Node& node) { return node.p_gen > 0; });
    // Each group gets one generating node. Group 0 sets position 1 of the second and third levels
    // to 90 and 110, and makes generators[0] the first entry of nodeGroups[0]. The network
    // therefore needs at least nodeGroupCount nodes with p_gen above 0.
    for (int group = 0; group < nodeGroupCount; ++group) {
        registers::secondGenerationLevels.set(tables.name_r, group + 1, 90);
        registers::thirdGenerationLevels.set(tables.name_r, group + 1, 110);
        registers::nodeGroups[group].set(tables.name_r, 1, tables.uzl[generators[group]].n_uzl);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (isSkipped())
        return 0;
    TestFolder work;
    work.setNetwork(referenceNetwork("pegase1354"));
    work.changeSettings(setReferenceConditions);
    planAllVariants(work.tables);
    measureLongRun(work, 2, [&] {
        runVariants(work.context, [](int) {});
        // Counted from the table after the runs, so the caption tells what nxpe really holds and
        // not what was planned.
        return QString("%1 variant runs").arg(work.tables.nxpe.count());
    });
}
