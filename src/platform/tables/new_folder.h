#pragma once

#include <QString>

namespace tiz {

class Folder;

enum class FolderContent { Starter, Demo };

/// Creates and commits all tables of an empty folder, with the rows of data/`program`/starter/<table>.csv.
/// For a demo, a file in data/`program`/demo takes the place of the starter's. Adds the manual that
/// F1 opens, made from data/`program`/manual.md. The caller links the `folder_data` library.
void fillNewFolder(Folder& folder, const QString& program, FolderContent content);

} // namespace tiz
