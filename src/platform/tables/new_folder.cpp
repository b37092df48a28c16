#include "platform/tables/new_folder.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/csv.h"
#include "platform/tables/folder.h"
#include "platform/tables/table_base.h"

#include <QDir>
#include <algorithm>
#include <map>

namespace tiz {
namespace {

std::map<QString, QFileInfo> sourceFiles(const QString& program, FolderContent content) {
    std::map<QString, QFileInfo> byName;
    const auto take = [&](const QString& kind) {
        for (const QFileInfo& file :
             QDir(QString(":/data/%1/%2").arg(program, kind)).entryInfoList(QDir::Files))
            byName[file.fileName()] = file;
    };
    take("starter");
    if (content == FolderContent::Demo)
        take("demo");
    return byName;
}

TableBase& tableOf(const QFileInfo& file, const Folder& folder) {
    const auto table = std::ranges::find(folder.tables(), file.baseName(), &TableBase::name);
    if (table == folder.tables().end())
        throw Fault::damagedFile(file.filePath(), "такой таблицы нет");
    return **table;
}

} // namespace

void fillNewFolder(Folder& folder, const QString& program, FolderContent content) {
    folder.createTables();
    for (const auto& [name, file] : sourceFiles(program, content)) {
        if (file.suffix() == "csv")
            appendCsv(tableOf(file, folder), file.filePath());
        else
            replaceFile(folder.filePath(name), readFile(file.filePath()));
    }
    folder.commit();
}

} // namespace tiz
