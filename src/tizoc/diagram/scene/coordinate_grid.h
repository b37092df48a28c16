#pragma once

#include "platform/diagram/scene.h"

namespace tiz::tizoc {

/// Adds dashed, numbered lines through every `step`-th column and row in the window, up to the cell `extent`.
void addCoordinateGrid(diagram::Scene& scene, diagram::Cell extent, int step);

} // namespace tiz::tizoc
