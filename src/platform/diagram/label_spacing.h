#pragma once

#include "platform/diagram/scene.h"

namespace tiz::diagram {

/// Moves every label that would cover a symbol or another label to the nearest place where it covers
/// neither and stays in the window, rather one that crosses no line. The labels of nodes are placed first,
/// then the others in the order of the scene, so that a later label gives way to an earlier one; before all
/// come the numbers of the coordinate grid, which belong to no row. Each label remembers how far it was
/// moved, so that a drag of it can be stored from where the user saw it.
///
/// A label that finds no free place near its own is left out, as a crowded diagram at a small zoom has
/// them; its text is added to the tool tip of what it belongs to, which is whatever shows the same tip.
void keepLabelsApart(Scene& scene);

} // namespace tiz::diagram
