/*
 * Reads the tables in one go and turns a fault of wrong structure into a message and false, while
 * other faults pass on to the caller.
 */
#include "shared/structure_check.h"

#include "platform/base/fault.h"
#include "platform/base/user.h"
#include "platform/tables/folder.h"

namespace tiz {

bool hasSoundTables(const Folder& folder, User& user) {
    try {
        folder.readTables();
        return true;
    } catch (const Fault& fault) {
        if (fault.kind() != Fault::Kind::WrongStructure)
            throw;
        user.tell(outdatedStructure + '\n' + fault.message());
        return false;
    }
}

} // namespace tiz
