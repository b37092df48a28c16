#pragma once

#include "platform/diagram/viewport.h"

#include <array>

namespace tiz::tizoc {

/// The zoom levels; a later one shows less detail.
enum class Zoom { Percent150, Percent100, Percent70, Percent50, Percent25 };

/// The sizes of one zoom level, px.
struct ZoomLevel {
    diagram::GridScale grid;
    double specialNode; ///< a generating, supported or balancing node
    double plainNode;
    double transformer;
    int gridStep;     ///< cells between two lines of the coordinate grid
    int scrollFactor; ///< the scroll position follows a change of zoom in the ratio of these
};

inline constexpr std::array<ZoomLevel, 5> zoomLevels{{
    {{120, 90, 1.5}, 12, 8, 30, 1, 160},
    {{80, 60, 1}, 8, 6, 20, 1, 120},
    {{60, 45, 0.75}, 6, 4, 15, 1, 80},
    {{40, 30, 0.5}, 4, 4, 12, 2, 60},
    {{24, 18, 0.33}, 4, 4, 12, 3, 40},
}};

constexpr const ZoomLevel& sizesAt(Zoom level) {
    return zoomLevels[static_cast<std::size_t>(level)];
}

} // namespace tiz::tizoc
