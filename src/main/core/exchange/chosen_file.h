#pragma once

#include "platform/base/user.h"

#include <QString>

#include <functional>

namespace tiz::mainnet {

/// Lets the user pick a file to read. Empty when the user gives up, or has been told that there is
/// no such file.
QString chooseExistingFile(User& user, const QString& prompt, const QString& extension);

/// Runs `read`, which must change nothing. A file that the user brought is no fault of the program,
/// so when it is unreadable the user is just told why, and the result is false.
bool readOrComplain(User& user, const std::function<void()>& read);

/// Faults unless the table file has the column by which its kind is told.
void requireColumn(const QString& path, const QString& column);

} // namespace tiz::mainnet
