#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tiz {

/// The path of the existing file that has this name in any letter case, with the file's own name: the one
/// that the folder lists, which a journal or a rename may rely on.
std::optional<QString> findFile(const QString& path);

/// A path as the user sees it: with the system's own separators. What is stored keeps the separators it has.
QString shownPath(const QString& path);

/// The whole file, found in any letter case. Faults when it is missing or unreadable.
QByteArray readFile(const QString& path);

struct FileContent {
    QString path;
    QByteArray bytes;
};

/// Writes the files of one folder, replacing those of the same name in any letter case, and removes the
/// files `removed` there. No old file is touched until all new ones are on the disk, and after a fault the
/// old ones are as they were. Several files change as one, also across a kill (see file_group.h).
void replaceFiles(const std::vector<FileContent>& files, const QStringList& removed = {});
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace tiz
