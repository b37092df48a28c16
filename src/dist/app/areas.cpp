#include "dist/app/areas.h"

#include "dist/core/context.h"
#include "platform/ui/shell.h"

namespace tiz::dist {

void addAreas(Shell&, Context&) {}

} // namespace tiz::dist
