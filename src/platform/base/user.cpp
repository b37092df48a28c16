/*
 * Opens a file through the virtual `openFile` and, when that returns false, shows a warning that
 * names the path and asks the user to open it or assign a program.
 */
#include "platform/base/user.h"

#include "platform/base/files.h"

namespace tiz {
namespace {

/// `what` names the file with "%1".
void tellNotOpened(User& user, const QString& what, const QString& path) {
    user.tell(what.arg(shownPath(path)) +
                  "\nОткройте его сами или назначьте в системе программу для таких файлов.",
              "Предупреждение", Icon::Warning);
}

} // namespace

void User::showWrittenFile(const QString& path) {
    if (!openFile(path))
        tellNotOpened(*this, "Файл %1 записан, но ни одна программа его не открыла.", path);
}

void User::showDocument(const QString& path) {
    if (!openFile(path))
        tellNotOpened(*this, "Ни одна программа не открыла файл %1.", path);
}

} // namespace tiz
