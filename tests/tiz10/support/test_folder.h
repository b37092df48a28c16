#pragma once

#include "platform/tables/new_folder.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"
#include "tiz10/core/context.h"
#include "tiz10/support/network_builder.h"

namespace tiz::tiz10 {

/// The started program without its windows, in a folder of its own and with a scripted user. A test holds
/// one, or its fixture derives from it. The starter's period is January 2025, the demo's March 2025.
struct TestFolder {
    explicit TestFolder(FolderContent content = FolderContent::Starter);

    /// Makes the object the current one, as the navigator does.
    const ObjectPath& enter(const KeyChain& key) { return context.current = pathOf(tables, key); }

    TempFolder dir;
    Folder folder{dir.path()};
    ScriptedUser user;
    Context context{folder, user};
    Tables& tables = context.tables;
};

} // namespace tiz::tiz10
