/*
 * Ties the tables to a folder held by reference, which must outlive them.
 */
#include "tiz10/core/tables.h"

namespace tiz::tiz10 {

Tables::Tables(Folder& workingFolder) : folder(workingFolder) {}

} // namespace tiz::tiz10
