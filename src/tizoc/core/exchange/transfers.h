#pragma once

namespace tiz::tizoc {

struct Context;

/// Takes the diagram over from another data set, for the nodes with the same numbers and the
/// branches with the same ends. Only drawing fields change.
void read_graf(Context& context);

/// Takes over from another working folder: its loss archive replaces ours, and its catalogues are
/// merged into ours.
void go_arx(Context& context);

} // namespace tiz::tizoc
