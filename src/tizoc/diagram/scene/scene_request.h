#pragma once

#include "platform/diagram/label_text.h"
#include "platform/diagram/viewport.h"
#include "tizoc/diagram/scene/zoom.h"

#include <optional>

namespace tiz::tizoc {

/// What the colours of the diagram stand for.
enum class Colouring { Scheme, Districts, Regime };

/// The choices of the toolbar that shape the picture.
struct ViewChoices {
    Zoom reg_m = Zoom::Percent100;
    Colouring reg_w = Colouring::Scheme;
    bool pcntu = true;   ///< the editor shows the labels of nodes
    bool pcntv = true;   ///< and those of branches
    bool psetka = false; ///< and the coordinate grid
};

/// All that a scene depends on besides the tables.
struct SceneRequest {
    QSize form{1356, 658}; ///< the drawing area, the whole window, px
    diagram::Scroll scroll = {};
    ViewChoices view = {};
    bool pred_sx = false;           ///< for the editor, which shows no results
    bool solved = true;             ///< the last power flow left results; else none of its figures is drawn
    std::optional<int> pfind = {};  ///< number of a node to scroll to and to draw in red
    std::optional<int> lookAt = {}; ///< number of a node to scroll to, as to the start of a new layout
    double pt_sr = 20;              ///< air temperature, °C
    double hours = 0;               ///< of the period, for powers shown as energies
    diagram::TextWidth textWidth = diagram::characterCount;
};

} // namespace tiz::tizoc
