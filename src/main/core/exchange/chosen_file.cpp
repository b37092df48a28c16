#include "main/core/exchange/chosen_file.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/loose_table.h"

namespace tiz::mainnet {

QString chooseExistingFile(User& user, const QString& prompt, const QString& extension) {
    const QString path = user.chooseFileToOpen({prompt, extension, {}, "Oткрыть"});
    if (path.isEmpty())
        return {};
    const std::optional<QString> found = findFile(path);
    if (!found)
        user.tell("Такой файл не существует");
    return found.value_or(QString());
}

bool readOrComplain(User& user, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Fault& fault) {
        user.tell(fault.message());
        return false;
    }
}

void requireColumn(const QString& path, const QString& column) {
    if (!fieldNamesOf(path).contains(column, Qt::CaseInsensitive))
        throw Fault::damagedFile(path, "это другая таблица");
}

} // namespace tiz::mainnet
