#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/schemes.h"
#include "tiz10/diagram/scene/scene_request.h"

namespace tiz::tiz10 {

/// What the diagram of a 0.4 kV line needs of the line's own row and of the period.
struct LineSupply {
    double k_zap04 = 0;            ///< fill factor
    double umx_04 = 0, umn_04 = 0; ///< phase voltage of the bus at maximum and at minimum load, V
    double k_min04 = 0;            ///< minimum load over maximum load
    int kol_day = 0;               ///< days of the period
};

/// Builds the scene of a 0.4 kV line.
BuiltScene sxem04(const Table<LineNode>& nodes, const Table<LineSection>& sections, const LineSupply& supply,
                  const SceneRequest& request);

} // namespace tiz::tiz10
