#pragma once

#include "platform/diagram/scene.h"
#include "tizoc/diagram/scene/display_settings.h"
#include "tizoc/diagram/scene/drawn_network.h"
#include "tizoc/diagram/scene/scene_request.h"

namespace tiz::tizoc {

/// Chooses the colours and line widths of one scene.
class ScenePalette {
public:
    ScenePalette(const SceneRequest& request, const DisplaySettings& display)
        : request_(request), display_(display) {}

    diagram::Colour fill(const DrawnNode& node) const;
    diagram::Stroke stroke(const DrawnBranch& branch) const;
    diagram::Colour ink(const DrawnNode& node) const;
    diagram::Colour ink(const DrawnBranch& branch) const;

private:
    /// Without the results of a solved power flow, the regime's colours fall back to those of the scheme.
    bool colouredByRegime() const;
    /// The colour that a search or the chosen colouring gives a node and its label, or else `own`.
    diagram::Colour marked(const DrawnNode& node, diagram::Colour own) const;
    diagram::Colour loadingColour(const DrawnBranch& branch) const;
    bool isSought(const DrawnBranch& branch) const;

    const SceneRequest& request_;
    const DisplaySettings& display_;
};

/// A node that neither generates nor holds its voltage is drawn smaller than the others.
bool isPlain(const DrawnNode& node);
/// A plain node with a load is drawn square.
bool isPlainLoad(const DrawnNode& node);

} // namespace tiz::tizoc
