#pragma once

namespace tiz {
class Shell;
}

namespace tiz::dist {

struct Context;

/// Gives the shell the windows and commands of data entry, diagrams and results, which the core and they
/// themselves open by name.
void addAreas(Shell& shell, Context& context);

} // namespace tiz::dist
