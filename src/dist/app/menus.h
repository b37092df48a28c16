#pragma once

#include "dist/core/context.h"
#include "platform/ui/shell.h"

namespace tiz::dist {

/// Builds the menu bar, whose entries reach windows and commands by name.
void menu10(Shell& shell, Context& context);

} // namespace tiz::dist
