#pragma once

#include <QString>

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

struct Context;
struct DiagramState;

/// Fills the program's toolbar and binds its hot keys. All but the first six buttons belong to the diagram
/// and come and go with its viewer or editor.
void addToolbar(Shell& shell, Context& context, DiagramState& state, const QString& searchWindow);

} // namespace tiz::tizoc
