#pragma once

#include "platform/base/user.h"

#include <QString>

class QDir;

namespace tiz::tizoc {

/// Lets the user pick a file to read. Empty when the user gives up, or has been told that there is
/// no such file.
QString chooseExistingFile(User& user, const QString& prompt, const QString& extension);

/// Whether a file chosen for writing is an existing table of the working folder, which it would destroy. The
/// user is then told so.
bool isWorkingTable(User& user, const QDir& workingFolder, const QString& path);

} // namespace tiz::tizoc
