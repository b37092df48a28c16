#pragma once

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// Makes the windows and commands of the data core known by name, and lets the context close the
/// windows over a table.
void addCoreWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
