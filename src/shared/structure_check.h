#pragma once

#include <QString>

namespace tiz {

class Folder;
class User;

/// The first line of the message with which both programs refuse a folder whose tables they cannot use.
inline const QString outdatedStructure = "Cтруктура базы данных неактуальна!";

/// Reads every table of the folder before anything is written to it. When a table lacks a required column,
/// such as one that keys its rows, holds it in a field of another kind, or has a column twice, tells the user
/// which table and column and returns false: the program then stops and leaves the folder as it found it. A
/// start that went on would read such a column as blank, and its tidy-up would drop every row as an orphan.
bool hasSoundTables(const Folder& folder, User& user);

} // namespace tiz
