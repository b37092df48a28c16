/*
 * Guards the reading of files from outside. The `require` functions throw faults when a file is
 * missing, incomplete or of the wrong kind, and `readsWell` turns such faults into a message and
 * false.
 */
#include "shared/outside_files.h"

#include "platform/base/fault.h"
#include "platform/base/file_group.h"
#include "platform/base/files.h"
#include "platform/base/user.h"
#include "platform/tables/loose_table.h"

#include <algorithm>

namespace tiz {

bool readsWell(User& user, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Fault& fault) {
        // Only faults that lie in the files themselves are handled here. Any other kind is
        // rethrown unchanged for the caller.
        if (fault.kind() != Fault::Kind::MissingFile && fault.kind() != Fault::Kind::DamagedFile &&
            fault.kind() != Fault::Kind::WrongStructure)
            throw;
        user.tell(fault.message());
        return false;
    }
}

void requireFile(const QString& path) {
    if (!findFile(path))
        throw Fault(Fault::Kind::MissingFile, "Файл " + shownPath(path) + " не существует");
}

void requireWholeSet(const QString& set, const QStringList& members) {
    // The interrupted save is finished first, and leftovers are looked for only after that has
    // succeeded.
    if (!finishReplacementOf(members) || std::ranges::any_of(members, hasLeftovers))
        throw Fault::damagedFile(set, "набор данных записан не до конца");
}

void requireColumn(const QString& path, const QString& column) {
    // The letter case of field names makes no difference.
    if (!fieldNamesOf(path).contains(column, Qt::CaseInsensitive))
        throw Fault::damagedFile(path, "это другая таблица");
}

} // namespace tiz
