#include "support/temp_folder.h"

#include "platform/base/files.h"

#include <QDir>

namespace tiz {

std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        if (file.suffix() != "lock")
            files[file.fileName()] = readFile(file.filePath());
    return files;
}

} // namespace tiz
