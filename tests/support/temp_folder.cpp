/*
 * Gives tests a throwaway folder and a snapshot of a folder's own files; subfolders and files with
 * the suffix "lock" stay out of it.
 */
#include "support/temp_folder.h"

#include "platform/base/files.h"

#include <QDir>

namespace tiz {

TempFolder::TempFolder() : dir_(QDir::tempPath() + "/Папка для проверки XXXXXX") {}

std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        if (file.suffix() != "lock")
            files[file.fileName()] = readFile(file.filePath());
    return files;
}

} // namespace tiz
