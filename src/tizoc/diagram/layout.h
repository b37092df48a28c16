#pragma once

#include <functional>
#include <optional>

namespace tiz::diagram {
class UndoJournal;
}

namespace tiz::tizoc {

struct Context;

/// After asking, lays the whole network out anew and straightens every branch. It cannot be undone.
/// Returns the number of the node that the layout starts from, or nothing when it has laid nothing out.
std::optional<int> graf(Context& context);

/// Gives a cell to one node that has none, beside a placed neighbour, as one undo step. When no node is
/// placed yet, `askStart` gives the number of the node to begin with. Returns the number to show as found.
std::optional<int> graf0(Context& context, diagram::UndoJournal& journal,
                         const std::function<int()>& askStart);

} // namespace tiz::tizoc
