#pragma once

#include "platform/tables/new_folder.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"
#include "tizoc/core/context.h"
#include "tizoc/core/network.h"

namespace tiz::tizoc {

/// A new working folder as the program has it after its start, with a scripted user and no windows.
struct TestFolder {
    explicit TestFolder(FolderContent content = FolderContent::Starter);

    /// Replaces `uzl` and `vtv`, and numbers the branches.
    void setNetwork(const Network& network);
    /// Changes the settings record and takes it into the context.
    void changeSettings(const std::function<void(Settings&)>& change);
    /// The first node with this number.
    const Node& node(int number) const { return tables.uzl[tables.uzl.find({number})]; }

    TempFolder dir;
    Folder folder{dir.path()};
    ScriptedUser user;
    Context context{folder, user};
    Tables& tables = context.tables;
};

} // namespace tiz::tizoc
