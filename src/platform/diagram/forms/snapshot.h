#pragma once

#include "platform/diagram/scene.h"

namespace tiz {
class User;
}

namespace tiz::diagram {

/// A screen's resolution from its size in pixels and in millimetres; 0 when it does not tell its size.
int pixelsPerMetre(int pixels, double millimetres);

/// Writes the scene as the 24-bit bitmap "sxema.bmp" of `folder`, in place of the last one, and opens it.
/// `failure` is shown when no picture can be made; a file that is in use faults.
void takeSnapshot(const Scene& scene, const QString& folder, User& user, const QString& failure);

} // namespace tiz::diagram
