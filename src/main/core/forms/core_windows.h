#pragma once

#include "main/core/context.h"
#include "platform/ui/shell.h"

namespace tiz::mainnet {

/// Makes the windows and commands of the data core known by name, and lets the context close the
/// windows over a table.
void addCoreWindows(Shell& shell, Context& context);

} // namespace tiz::mainnet
