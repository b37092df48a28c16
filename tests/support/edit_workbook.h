#pragma once

#include "platform/workbook/cell.h"

#include <utility>
#include <vector>

namespace tiz {

/// Changes cells of the first sheet, given as {"B2", 5}, and saves the workbook with an outside program, as a
/// user would. An empty text clears the cell.
void editWorkbook(const QString& path, const std::vector<std::pair<QString, CellValue>>& cells);

/// Runs Python statements over the first sheet `s` of the workbook, with `datetime` at hand, saves it as a
/// spreadsheet program would, and returns what they printed.
QString runOnWorkbook(const QString& path, const QString& statements);

} // namespace tiz
