#pragma once

#include "tizoc/core/rows/node.h"
#include "tizoc/core/rows/telemetry.h"

#include <array>
#include <optional>
#include <vector>

namespace tiz::tizoc {

/// Numbers of the nodes at which telemetry points 1..6 are measured. The first is always used, the others
/// when they are positive.
using BoundaryNodes = std::array<int, boundaryNodeCount>;

/// Groups telemetry sets, `interval` hours each, by the directions of their active flows at the boundary
/// nodes. Every group with a positive mean consumption becomes a regime.
///
/// There is no answer when regimes exist but the mean consumption of all sets, their measure, is not
/// positive.
std::optional<std::vector<TelemetryRegime>> directionRegimes(const std::vector<TelemetrySet>& sets,
                                                             const BoundaryNodes& boundary, double interval);

/// A letter for each boundary node: P while power enters there, O while it leaves, N when nothing is
/// measured.
QString directionLetters(const TelemetryRegime& regime);

/// The regime's consumption relative to the mean of all sets.
double loadShare(const TelemetryRegime& regime);

/// The nodes at the regime's mean powers: loads at the regime's share of the period's mean, and the boundary
/// nodes at their measured flows.
std::vector<Node> regimeNodes(std::vector<Node> nodes, const TelemetryRegime& regime,
                              const BoundaryNodes& boundary, double periodHours);

} // namespace tiz::tizoc
