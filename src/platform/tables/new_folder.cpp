/*
 * Fills a folder from resources built into the program: it creates the tables, appends the CSV
 * rows, commits them together and then writes the manual. Each CSV file finds its table by its
 * base name, so the tables must exist before the first file is read.
 */
#include "platform/tables/new_folder.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/rtf.h"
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
    // Order matters: a demo file overwrites the starter entry of the same name, while starter
    // files without a demo namesake still count.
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

/// The file is named after the title in the manual's first line, "# Title".
void writeManual(const Folder& folder, const QString& program) {
    const QString manual = QString::fromUtf8(readFile(":/data/" + program + "/manual.md"));
    // A first line "# Guide" gives the title "Guide" and the file "Guide.doc"; every '#' in the
    // line is dropped, not just the leading one.
    const QString title = manual.section('\n', 0, 0).remove('#').trimmed();
    replaceFile(folder.filePath(title + ".doc"), markdownToRtf(manual));
}

} // namespace

void fillNewFolder(Folder& folder, const QString& program, FolderContent content) {
    folder.createTables();
    for (const auto& [name, file] : sourceFiles(program, content))
        appendCsv(tableOf(file, folder), file.filePath());
    folder.commit();
    writeManual(folder, program);
}

} // namespace tiz
