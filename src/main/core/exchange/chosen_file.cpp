/*
 * Turns the user's choice into the path that findFile returns for it; a cancelled dialog ends
 * silently, a path not found ends with a message.
 */
#include "main/core/exchange/chosen_file.h"

#include "platform/base/files.h"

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

} // namespace tiz::mainnet
