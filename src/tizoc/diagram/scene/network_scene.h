#pragma once

#include "platform/diagram/scene.h"
#include "tizoc/diagram/scene/scene_request.h"

namespace tiz::tizoc {

struct Tables;

/// `line_pol`. Any other code is drawn like `Legs`.
namespace BranchShape {
enum : int {
    Arms = 0, ///< leaves both nodes horizontally
    Legs = 1, ///< leaves both nodes vertically
};
}

/// The direction of a node's bus.
Qt::Orientation busOrientation(int bus_p);

/// Builds the scene of the network in `uzl` and `vtv`, with the node results of `tmpuzl` and the display
/// settings of `name_r`.
diagram::Scene sxema(const Tables& tables, const SceneRequest& request);

} // namespace tiz::tizoc
