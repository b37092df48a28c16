#pragma once

#include <QString>

namespace tiz {

class Workbook;

/// Writes an .xlsx file, whatever the suffix of `path`. An old file is replaced only by a complete new one;
/// when that fails, the old file stays and the access Fault is thrown.
void writeWorkbook(const Workbook& workbook, const QString& path);

} // namespace tiz
