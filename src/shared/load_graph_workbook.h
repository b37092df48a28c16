#pragma once

#include "shared/load_graph.h"

#include <QDir>

namespace tiz {

class User;

/// The name of the workbook of load graphs in the working folder.
QString loadGraphFileName();

/// Writes the catalogue to its workbook.
void xexpgr(User& user, const QDir& folder, const Table<LoadGraph>& tip_gr);

/// Replaces the catalogue by the graphs of its workbook, after asking. Tells whether it did; the caller
/// reports that once the graphs are stored.
bool ximpgr(User& user, const QDir& folder, Table<LoadGraph>& tip_gr);

} // namespace tiz
