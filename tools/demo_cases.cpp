/*
 * Completes a demo folder with the cases that need calculation or files of their own. The settings
 * are applied first, because the later steps take the period from the context. Then the stages,
 * the telemetry cases and two typical schemes are made from the current network, and a power flow
 * and one commit finish the work. A user that answers without waiting lets all this run
 * unattended.
 */
#include "demo_cases.h"

#include "tizoc/calc/days/stage_files.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/methods/scheme_methods.h"
#include "tizoc/calc/telemetry/case_files.h"
#include "tizoc/core/context.h"
#include "tizoc/core/network.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {
namespace {

constexpr int repairDays = 5;
constexpr char demoDataFile[] = "Приреченские сети.U"; ///< the name under which saving offers the network

/// Nobody is there to be told or asked.
class AbsentUser : public User {
public:
    // Each question is declined, so no step can wait for an answer.
    Answer ask(const Question&) override { return Answer::Cancel; }
    void tell(const QString&, const QString&, Icon) override {}
    void status(const QString&) override {}
    void notice(const QString&, double) override {}
    void pause(const QString&) override {}
    // Calculations are never interrupted.
    bool stopRequested() override { return false; }
    void preview(const Report&, Preview) override {}
    bool openFile(const QString&) override { return true; }
    QString chooseFileToOpen(const FileRequest&) override { return {}; }
    QString chooseFileToSave(const FileRequest&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
};

// Writes the network once and adds a settings record for each of the two methods' lists, both
// pointing to that file.
void addTypicalScheme(Context& context, const QString& nodeFile, const Network& network, int days) {
    writeNetworkCase(context.folder.filePath(nodeFile), network);
    for (const SchemeList list : {SchemeList::MaximumLosses, SchemeList::AverageLoads}) {
        Settings scheme = newTypicalScheme(list);
        scheme.sxema = nodeFile;
        // In a scheme record this field holds the days the scheme is in force.
        scheme.t_sr = days;
        context.tables.comm_inf.append(scheme);
    }
}

} // namespace

void addDemoCases(const QString& path) {
    Folder folder(path);
    AbsentUser user;
    Context context(folder, user);
    applySettings(context);
    razmn(context, StageBuild::Create);
    prepareTelemetryCases(context, storedBoundaryNodes(context));

    Network network = currentNetwork(context.tables);
    // The two schemes share out the whole period: in a month of 31 days, 26 normal and 5 under
    // repair.
    addTypicalScheme(context, "normal.u", network, context.period.pkol_day - repairDays);
    // Changes only the local copy, so the network in the tables keeps its first branch in service.
    network.branches.front().otkl = 0;
    addTypicalScheme(context, "repair.u", network, repairDays);

    context.tables.comm_inf.edit(settingsRecord).sxema = demoDataFile;
    UR(context);
    folder.commit();
}

} // namespace tiz::tizoc
