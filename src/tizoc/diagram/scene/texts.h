#pragma once

#include "tizoc/diagram/scene/display_settings.h"
#include "tizoc/diagram/scene/drawn_network.h"
#include "tizoc/diagram/scene/scene_request.h"

#include <QStringList>

namespace tiz::tizoc {

/// Words the labels and tool tips of one scene.
class SceneTexts {
public:
    SceneTexts(const SceneRequest& request, const DisplaySettings& display)
        : request_(request), display_(display) {}

    QString tip(const DrawnNode& node) const;
    QString tip(const DrawnBranch& branch) const;
    QStringList label(const DrawnNode& node) const;
    /// Empty when the user has chosen nothing to be shown.
    QStringList label(const DrawnBranch& branch) const;

private:
    QString flowLine(const DrawnBranch& branch) const;
    QStringList lossLines(const Branch& branch) const;

    const SceneRequest& request_;
    const DisplaySettings& display_;
};

/// The flow at a branch's start, negative when it runs from the end: MW and Mvar, or their energies.
constexpr double signedFlow(double forward, double reverse) {
    return forward > 0 ? forward : -reverse;
}

} // namespace tiz::tizoc
