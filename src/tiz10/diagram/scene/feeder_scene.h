#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/schemes.h"
#include "tiz10/diagram/scene/scene_request.h"

namespace tiz::tiz10 {

/// What a feeder's diagram needs of its centre and of the feeder's own row.
struct FeederSupply {
    double unom = 0;           ///< nominal voltage, kV
    double umax = 0, umin = 0; ///< bus voltage at maximum and at minimum load, kV
    double k_min = 0;          ///< minimum load over maximum load
};

/// The fourteen drawings of a transformer. The first nine come in threes: switched on, off at the
/// high-voltage side, off at the low-voltage side.
enum class TransformerSymbol {
    Own = 1,
    OwnOffAtHighSide,
    OwnOffAtLowSide,
    ConsumersOrMetered, ///< on the consumer's balance, or metered on the high-voltage side
    ConsumersAndMetered = 7,
    Idle = 10,
    LightlyLoaded,
    Overloaded,
    HeavilyOverloaded,
    UnknownMark,
};

/// The name of the drawing among the icons.
QString symbolName(TransformerSymbol symbol);

/// Builds the scene of a 6–20 kV feeder.
BuiltScene sxema(const Table<FeederNode>& nodes, const Table<FeederSection>& sections,
                 const FeederSupply& supply, const SceneRequest& request);

} // namespace tiz::tiz10
