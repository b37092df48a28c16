#pragma once

#include <QStringList>
#include <vector>

namespace tiz {

class TableBase;

/// The lines of a UTF-8 file of comma-separated cells. A cell with a comma or a quote is quoted,
/// with its quotes doubled; blanks are kept; empty lines are skipped.
std::vector<QStringList> readCsv(const QString& path);

/// Appends the rows of a file whose first line names columns of the table. Flags are 0 and 1. An
/// empty cell and an absent column keep the initial value.
void appendCsv(TableBase& table, const QString& path);

} // namespace tiz
