#pragma once

#include "tizoc/calc/methods/method_outcome.h"

namespace tiz::tizoc {

struct Context;

/// Where a method takes the shape of the load graph from.
enum class GraphShape {
    FromFillFactor, ///< estimated from `kzgr`
    Exact,          ///< the user's `tayr` or `k_for`
};

/// Method 1: one power flow at the loads of the node table, which are the period's largest.
MethodOutcome runMaximumLosses(Context& context, GraphShape shape);

/// Method 2: one power flow at the mean loads that the node energies give. An exact squared form factor
/// below 1 is impossible and is not used.
MethodOutcome runAverageLoads(Context& context, GraphShape shape);

} // namespace tiz::tizoc
