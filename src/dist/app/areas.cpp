#include "dist/app/areas.h"

#include "dist/core/context.h"
#include "dist/diagram/forms/diagram_windows.h"
#include "dist/entry/forms/entry_windows.h"
#include "platform/ui/shell.h"

namespace tiz::dist {

void addAreas(Shell& shell, Context& context) {
    addDiagramWindows(shell, context);
    addEntryWindows(shell, context);
}

} // namespace tiz::dist
