#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

struct Context;

/// Makes the dialogs and commands of the loss methods known to the shell by their names.
void addMethodWindows(Shell& shell, Context& context);

} // namespace tiz::tizoc
