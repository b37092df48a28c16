#include "platform/base/fault.h"
#include "platform/tables/new_folder.h"
#include "stress/headers.h"
#include "tizoc/core/context.h"
#include "tizoc/core/start_up.h"
#include "support/temp_folder.h"

namespace tiz::stress {

Trial damagedTizocHeaders() {
    const auto demo = std::make_shared<TempFolder>();
    RequiredColumns required;
    {
        Folder folder(demo->path());
        const tizoc::Tables tables{folder};
        fillNewFolder(folder, "tizoc", FolderContent::Demo);
        required = requiredColumnsOf(folder);
    }
    const Trial trial = damagedHeaders(demo->path(), required, [](const QString& path, ScriptedUser& user,
                                                                   QStringList& faults) {
        if (!tizoc::isWorkingFolder(path, user))
            return false;
        Folder folder(path);
        tizoc::Context context(folder, user);
        if (!tizoc::hasCurrentStructure(context))
            return false;
        tizoc::ms_name(context, [&](const std::function<void()>& step) {
            try {
                step();
                folder.commit();
            } catch (const Fault& fault) {
                folder.rollback();
                faults.append(fault.message());
            }
        });
        return true;
    });
    return [demo, trial](Dice& dice) { return trial(dice); };
}

} // namespace tiz::stress
