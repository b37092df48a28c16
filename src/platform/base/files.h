#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tiz {

/// The path of the existing file that has this name in any letter case.
std::optional<QString> findFile(const QString& path);

/// The whole file, found in any letter case. Faults when it is missing or unreadable.
QByteArray readFile(const QString& path);

struct FileContent {
    QString path;
    QByteArray bytes;
};

/// Writes the files, replacing those of the same name in any letter case. No old file is touched
/// until all new ones are on the disk, and after a fault the old ones are as they were.
void replaceFiles(const std::vector<FileContent>& files);
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace tiz
