/*
 * Sets the folder of the tables when they are constructed.
 */
#include "dist/core/tables.h"

namespace tiz::dist {

Tables::Tables(Folder& workingFolder) : folder(workingFolder) {}

} // namespace tiz::dist
