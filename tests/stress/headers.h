#pragma once

#include "platform/base/fault.h"
#include "platform/tables/folder.h"
#include "platform/tables/new_folder.h"
#include "stress/trials.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

#include <map>
#include <memory>

namespace tiz::stress {

/// Starts a program's logic in the folder as the program does before its first window. False when it refuses
/// the folder. A fault that the program's error handler would report, in its checks or in a step of its
/// tidy-up, is added to `faults`.
using Start = std::function<bool(const QString& folder, ScriptedUser& user, QStringList& faults)>;

/// Columns of each table by table name, in upper case.
using ColumnsByTable = std::map<QString, QStringList>;
/// The required columns of every table of the folder, none for some.
ColumnsByTable requiredColumnsOf(const Folder& folder);

/// The column by whose absence from a table a program knows the folder for older than itself, and the
/// message with which it then refuses the folder: one that names no table.
struct CurrentStructure {
    QString table;
    QString column;
    QString message;
};

/// Each case changes one field or the count of records of one table of the folder `demo`, taking the tables
/// in turn, and starts the program in a copy of it. `derived` are the columns that every start sets from
/// others, or "*" for all columns of a table.
Trial damagedHeaders(const QString& demo, const ColumnsByTable& required, const ColumnsByTable& derived,
                     const CurrentStructure& current, const Start& start);

/// The same over the demo folder of a program, whose start is given in the parts that both programs have.
template <class Tables, class Context>
Trial damagedHeadersOf(const QString& program, const ColumnsByTable& derived, const CurrentStructure& current,
                       bool (*isWorkingFolder)(const QString&, User&),
                       bool (*hasCurrentStructure)(const Context&),
                       const std::function<void(Context&, QStringList& faults)>& tidy) {
    const auto demo = std::make_shared<TempFolder>();
    ColumnsByTable required;
    {
        Folder folder(demo->path());
        const Tables tables{folder};
        fillNewFolder(folder, program, FolderContent::Demo);
        required = requiredColumnsOf(folder);
    }
    const Start start = [=](const QString& path, ScriptedUser& user, QStringList& faults) {
        if (!isWorkingFolder(path, user))
            return false;
        Folder folder(path);
        Context context(folder, user);
        try {
            if (!hasCurrentStructure(context))
                return false;
        } catch (const Fault& fault) { // as the program's error handler reports it
            faults.append(fault.message());
            return false;
        }
        tidy(context, faults);
        return true;
    };
    const Trial trial = damagedHeaders(demo->path(), required, derived, current, start);
    return [demo, trial](Dice& dice) { return trial(dice); };
}

} // namespace tiz::stress
