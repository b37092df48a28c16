#pragma once

#include <QString>

namespace tiz {

/// Writes a line of a command-line tool to the standard error: to a console window of Windows as letters,
/// and elsewhere, or into a file or a pipe, in UTF-8.
void printError(const QString& line);
/// The same to the standard output.
void printLine(const QString& line);

} // namespace tiz
