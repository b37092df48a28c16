/*
 * Prepares the start folders for killing the calculation and the loading of a data set. The
 * calculation is a run of tiz10_bench, whereas the loading starts this program again, which ends
 * up in loadDataSet.
 */
#include "stress/killing.h"
#include "tiz10/core/transfer/data_set.h"
#include "tiz10/support/test_folder.h"

#include <QCoreApplication>
#include <QProcess>

namespace tiz::stress {
namespace {

using namespace tiz10;

QString benchProgram() {
    return QCoreApplication::applicationDirPath() + "/tiz10_bench";
}

// The inner block closes the folder before the bench, a process of its own, opens the same path.
void generateFeeders(const TempFolder& place, int count) {
    {
        Folder folder(place.path());
        const Tables tables(folder);
        fillNewFolder(folder, "tiz10", FolderContent::Starter);
    }
    QProcess bench;
    bench.start(benchProgram(), {"--generate", QString::number(count), place.path()});
    // Waits without a limit: this runs while the trial is prepared, before the deadline of any
    // case.
    if (!bench.waitForFinished(-1) || bench.exitCode() != 0)
        throw std::runtime_error("tiz10_bench has not generated the feeders");
}

/// Runs a command that asks for a file.
void withFile(const QString& path, const QString& file, const std::function<void(Context&)>& command) {
    Folder folder(path);
    ScriptedUser user;
    user.choices = {file, file};
    Context context(folder, user);
    command(context);
}

Command calculation(const QString& folder) {
    return {benchProgram(), {folder}};
}

} // namespace

Trial killedCalculation() {
    const TempFolder start;
    generateFeeders(start, 20);
    // killing() reads the files of `start` before it returns, so the folder may vanish with this
    // function.
    return killing(start.path(), calculation);
}

Trial killedCalculationWithFlippedJournal() {
    const TempFolder start;
    generateFeeders(start, 20);
    return killingWithFlippedJournal(start.path(), calculation);
}

Trial killedDataSetLoad() {
    // Shared with the lambda below, because the process of every case still reads set.RS from this
    // folder after the function has returned.
    const auto source = std::make_shared<TempFolder>();
    generateFeeders(*source, 20);
    withFile(source->path(), source->filePath("set.RS"), save_inf);

    const TestFolder start(FolderContent::Demo);
    return killing(start.dir.path(), [source](const QString& folder) {
        return ownWork("load-data-set", {folder, source->filePath("set.RS")});
    });
}

void loadDataSet(const QString& folder, const QString& file) {
    withFile(folder, file, [](Context& context) { read_inf(context, Archive::Load, [] {}); });
}

} // namespace tiz::stress
