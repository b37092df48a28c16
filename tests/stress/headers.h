#pragma once

#include "stress/trials.h"
#include "support/scripted_user.h"

#include <map>

namespace tiz {
class Folder;
}

namespace tiz::stress {

/// Starts a program's logic in the folder as the program does before its first window. False when it refuses
/// the folder; a step of the tidy-up that faults is added to `faults`.
using Start = std::function<bool(const QString& folder, ScriptedUser& user, QStringList& faults)>;

/// The required columns of each table of the folder, by table name, in upper case.
using RequiredColumns = std::map<QString, QStringList>;
RequiredColumns requiredColumnsOf(const Folder& folder);

/// Each case changes one field of one table of the folder `demo`, taking the tables in turn, and starts the
/// program in a copy of it.
Trial damagedHeaders(const QString& demo, const RequiredColumns& required, const Start& start);

} // namespace tiz::stress
