#pragma once

#include "tizoc/core/voltage_classes.h"
#include "tizoc/diagram/scene/scene_request.h"

#include <QString>

#include <optional>

namespace tiz::tizoc {

/// What the next click or drag in the editor adds.
enum class AddMode { None, Node, Branch, ThreeWinding };

/// What a new node or branch takes over from the cards shown last.
struct NewElementDefaults {
    int nom_unu = voltageClass(110); ///< voltage class of a node, as an index into `punk`
    QString m_markal;                ///< mark of a line
    QString m_markat;                ///< mark of a transformer
};

/// What the diagram remembers from one opening to the next, for the run of the program.
struct DiagramState {
    ViewChoices view;
    AddMode padduzl = AddMode::None;
    bool psector = true; ///< dragging a segment moves all segments of its branch
    bool kl_shm = false; ///< some scene has had a node without a cell
    diagram::Scroll scroll;
    std::optional<int> lookAt; ///< a node that the next scene scrolls to
    NewElementDefaults defaults;
};

} // namespace tiz::tizoc
