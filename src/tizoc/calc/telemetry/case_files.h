#pragma once

#include "tizoc/calc/telemetry/direction_regimes.h"

namespace tiz::tizoc {

struct Context;

/// The boundary nodes as the register table keeps them.
BoundaryNodes storedBoundaryNodes(const Context& context);
void storeBoundaryNodes(Context& context, const BoundaryNodes& boundary);

/// The first boundary node must be given. Tells the user when it is not.
bool checkFirstBoundaryNode(Context& context, const BoundaryNodes& boundary);

/// Prepares the reverse-flows method from the telemetry sets. The regimes in `peretok`, their network cases
/// (such as ti_POPNNN.u/.v) and their scheme records replace those of the last preparation.
void prepareTelemetryCases(Context& context, const BoundaryNodes& boundary);

} // namespace tiz::tizoc
