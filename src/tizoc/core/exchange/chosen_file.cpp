/*
 * Holds the checks on a path picked by the user that the exchange commands share: a file to read
 * must exist, and a file to write must not be a table in use.
 */
#include "tizoc/core/exchange/chosen_file.h"

#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

namespace tiz::tizoc {

QString chooseExistingFile(User& user, const QString& prompt, const QString& extension) {
    const QString path = user.chooseFileToOpen({prompt, extension, {}, "Oткрыть"});
    if (path.isEmpty())
        return {};
    const std::optional<QString> found = findFile(path);
    if (!found)
        user.tell("Такой файл не существует");
    return found.value_or(QString());
}

bool isWorkingTable(User& user, const QDir& workingFolder, const QString& path) {
    const QFileInfo file(path);
    // Canonical paths make two spellings of one folder equal, for example through a link. A new
    // name passes, even with the dbf suffix, because nothing would be overwritten.
    const bool isTable = file.suffix().compare("dbf", Qt::CaseInsensitive) == 0 &&
                         QDir(file.absolutePath()).canonicalPath() == workingFolder.canonicalPath() &&
                         findFile(path).has_value();
    if (isTable)
        user.tell("Файл " + file.fileName() + " - таблица рабочего каталога. Выберите другое имя.");
    return isTable;
}

} // namespace tiz::tizoc
