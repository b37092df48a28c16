#pragma once

#include <QStringList>

namespace tiz {

/// Runs a script with the system's Python, which has the outside readers (dbfread, dbf, openpyxl),
/// and returns what it printed, trimmed. The arguments are `sys.argv[1:]`. A failing script fails the test.
QString runPython(const QString& script, const QStringList& arguments = {});

} // namespace tiz
