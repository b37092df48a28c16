#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tiz10 {

class CopyBuffer;
struct Context;

/// Makes the windows and commands of the data core known by name.
void addCoreWindows(Shell& shell, Context& context, CopyBuffer& buffer);

} // namespace tiz::tiz10
