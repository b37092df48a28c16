#pragma once

#include "platform/diagram/label_text.h"
#include "platform/diagram/scene.h"
#include "tiz10/diagram/display_settings.h"

#include <map>
#include <optional>

namespace tiz::tiz10 {

/// The zoom levels, by the names of their buttons. The smallest is really half size.
enum class Zoom { Percent150, Percent100, Percent70, Percent25 };

/// All that a scene depends on besides the rows of its scheme.
struct SceneRequest {
    QSize form; ///< the drawing area, the whole window, px
    diagram::Scroll scroll;
    Zoom reg_m = Zoom::Percent100;
    bool pred_sx = false; ///< for the editor: labels show numbers, not results
    bool pcntu = true;    ///< the editor shows the labels of nodes
    bool pcntv = true;    ///< and those of line sections
    DisplaySettings display;
    std::optional<int> pfind; ///< a node just found, to scroll to and to draw red
    diagram::TextWidth textWidth = diagram::characterCount;
};

struct BuiltScene {
    diagram::Scene scene;
    /// The node rows whose `bus_s` was too short for what hangs from them, with the length that was drawn.
    std::map<RowId, int> raisedBuses;
};

} // namespace tiz::tiz10
