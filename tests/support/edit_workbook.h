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

/// Runs Python statements, with `re` at hand, over `x`, the XML text of the first sheet, and stores what they
/// leave in it, however unsound: a workbook as another program might have written or damaged it. Returns what
/// they printed.
QString rewriteSheetXml(const QString& path, const QString& statements);

/// Leaves out the address of every row and cell that follows the one before it, as some programs write them.
void dropFollowingAddresses(const QString& path);

/// How many rows and cells of the first sheet give their address.
int addressCount(const QString& path);

} // namespace tiz
