#pragma once

#include "platform/workbook/imported_sheet.h"

#include <QString>

namespace tiz {

/// Reads one sheet, counted from 1, of an .xlsx file. A file that cannot be opened, or is not a sound
/// workbook, is a Fault that names it.
ImportedSheet readSheet(const QString& path, int sheetNumber = 1);

} // namespace tiz
