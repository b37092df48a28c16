#pragma once

#include <QString>

namespace tiz {
class Shell;
}

namespace tiz::tiz10 {

struct Context;
struct DiagramState;

/// Fills the program's toolbar and binds its hot keys. All but the first five buttons belong to the diagrams
/// and come and go with them.
void addToolbar(Shell& shell, Context& context, DiagramState& state, const QString& searchWindow);

} // namespace tiz::tiz10
