#pragma once

#include "platform/ui/shell.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// Builds the menu bar, whose entries reach windows and commands by name.
void addMenus(Shell& shell, Context& context);

} // namespace tiz::tizoc
