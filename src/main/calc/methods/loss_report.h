#pragma once

#include "platform/report/report.h"

namespace tiz::mainnet {

struct Context;

/// The layout `poteri`: the energy losses of `poten` with their bounds, and the supply of energy.
Report fullLossReport(const Context& context);

/// The layout `potsmall`: the same without the bounds.
Report shortLossReport(const Context& context);

} // namespace tiz::mainnet
