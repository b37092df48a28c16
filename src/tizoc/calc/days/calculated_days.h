#pragma once

#include "tizoc/calc/methods/method_outcome.h"

namespace tiz::tizoc {

struct Context;

/// Method 3: a power flow for each of the 24 stages, whose losses count on every day of the period.
MethodOutcome runCalculatedDays(Context& context);

} // namespace tiz::tizoc
