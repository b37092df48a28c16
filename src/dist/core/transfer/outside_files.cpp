/*
 * Separates faults of outside files, which the user is told about, from all others, which travel
 * on to the caller.
 */
#include "dist/core/transfer/outside_files.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/user.h"

#include <QDir>

namespace tiz::dist {

// False means that `read` broke off; whatever it had changed before the fault is not undone here.
bool readsWell(User& user, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Fault& fault) {
        if (fault.kind() != Fault::Kind::MissingFile && fault.kind() != Fault::Kind::DamagedFile)
            throw;
        user.tell(fault.message());
        return false;
    }
}

void requireFile(const QString& path) {
    if (!findFile(path))
        throw Fault(Fault::Kind::MissingFile, "Файл " + QDir::toNativeSeparators(path) + " не существует");
}

} // namespace tiz::dist
