#pragma once

#include "main/core/context.h"
#include "platform/ui/shell.h"

namespace tiz::mainnet {

/// Builds the menu bar, whose entries reach windows and commands by name.
void addMenus(Shell& shell, Context& context);

} // namespace tiz::mainnet
