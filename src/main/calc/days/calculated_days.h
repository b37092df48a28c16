#pragma once

#include "main/calc/methods/method_outcome.h"

namespace tiz::mainnet {

struct Context;

/// Method 3: a power flow for each of the 24 stages, whose losses count on every day of the period.
MethodOutcome runCalculatedDays(Context& context);

} // namespace tiz::mainnet
