#pragma once

#include "platform/base/user.h"

#include <QString>

namespace tiz::mainnet {

/// Lets the user pick a file to read. Empty when the user gives up, or has been told that there is
/// no such file.
QString chooseExistingFile(User& user, const QString& prompt, const QString& extension);

} // namespace tiz::mainnet
