#include "platform/base/fault.h"
#include "platform/tables/new_folder.h"
#include "stress/headers.h"
#include "tiz10/core/context.h"
#include "tiz10/core/start_up.h"
#include "support/temp_folder.h"

namespace tiz::stress {

Trial damagedTiz10Headers() {
    const auto demo = std::make_shared<TempFolder>();
    RequiredColumns required;
    {
        Folder folder(demo->path());
        const tiz10::Tables tables(folder);
        fillNewFolder(folder, "tiz10", FolderContent::Demo);
        required = requiredColumnsOf(folder);
    }
    const Trial trial = damagedHeaders(demo->path(), required, [](const QString& path, ScriptedUser& user,
                                                                   QStringList& faults) {
        if (!tiz10::isWorkingFolder(path, user))
            return false;
        Folder folder(path);
        tiz10::Context context(folder, user);
        if (!tiz10::hasCurrentStructure(context))
            return false;
        tiz10::startUp(context, [&](const Fault& fault) { faults.append(fault.message()); });
        return true;
    });
    return [demo, trial](Dice& dice) { return trial(dice); };
}

} // namespace tiz::stress
