#pragma once

#include "platform/diagram/scene.h"

namespace tiz::diagram {

/// Moves every label that would cover a symbol or another label to the nearest place where it covers
/// neither and stays in the window, rather one where it stands nearer to no other node or transformer than
/// to its own, and then one that crosses no line or leader. The numbers of the coordinate grid, which belong
/// to no row, are placed first, then the larger labels before the smaller ones, and of two as large the one
/// earlier in the scene; a later label gives way to an earlier one. Each label remembers how far it was
/// moved, so that a drag of it can be stored from where the user saw it.
///
/// A label that the spacing takes away from its symbol, or that stands nearer to another node or transformer
/// than to its own, is tied to its own by a leader, so that nobody reads one substation's figures as
/// another's.
///
/// A label that finds no free place near its own is left out, as a crowded diagram at a small zoom has
/// them; its text is added to the tool tip of what it belongs to, which is whatever shows the same tip.
void keepLabelsApart(Scene& scene);

} // namespace tiz::diagram
