#pragma once

#include "tiz10/diagram/scene/scene_request.h"

#include <QString>

namespace tiz::tiz10 {

/// What the next click in the editor adds.
enum class AddMode { None, Transformer, Branch, Connection };

/// What the diagrams remember from one opening to the next, for the run of the program.
struct DiagramState {
    Zoom reg_m = Zoom::Percent100;
    AddMode padduzl = AddMode::None;
    bool psector = true; ///< dragging a segment moves the section's whole line
    bool pcntu = true;   ///< the editor shows the labels of nodes
    bool pcntv = true;   ///< and those of line sections
    int nom1 = 0;        ///< the node last picked, added or searched for
    QString nazvuv;      ///< the name last searched for
};

} // namespace tiz::tiz10
