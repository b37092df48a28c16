/*
 * Kills a stage build: the trial starts this program again as `build-stages`, and that process
 * runs buildStages.
 */
#include "stress/killing.h"
#include "tizoc/calc/days/stage_files.h"
#include "tizoc/support/test_folder.h"

namespace tiz::stress {

using namespace tizoc;

Trial killedStageBuild() {
    TestFolder start(FolderContent::Demo);
    start.folder.commit();
    return killing(start.dir.path(), [](const QString& folder) {
        // `work` insists on a file argument, which "-" fills here.
        return ownWork("build-stages", {folder, "-"});
    });
}

void buildStages(const QString& path, const QString&) {
    Folder folder(path);
    ScriptedUser user;
    Context context(folder, user);
    razmn(context, StageBuild::Create);
    context.folder.commit();
}

} // namespace tiz::stress
