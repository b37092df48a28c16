#pragma once

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {

/// Builds the menu bar, whose entries reach windows and commands by name.
void menu10(Shell& shell, Context& context);

} // namespace tiz::tiz10
