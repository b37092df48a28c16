#pragma once

#include "platform/tables/row_id.h"
#include "platform/tables/row_type.h"

namespace tiz {

/// A row in memory, with what its table knows about it.
struct Record {
    AnyRow row;
    RowId storedAs = noRow; ///< its record in the file, if it has one yet
    bool deleted = false;
    bool touched = false; ///< may differ from the file
};

using Records = std::vector<Record>;

} // namespace tiz
