#pragma once

#include <QString>

namespace tiz {

/// Hands a file to the program that the system associates with its kind, as a double click does: on Windows
/// through the shell's "open", elsewhere through xdg-open. Returns as soon as the system has answered, false
/// when nothing took the file.
/// It needs no window system, so that the tests see the same road as the users.
bool openDocument(const QString& path);

} // namespace tiz
