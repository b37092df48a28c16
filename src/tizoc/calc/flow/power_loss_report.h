#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

struct Context;

/// The layout `poterip`: the power losses of the last power flow by district and voltage class.
Report powerLossReport(const Context& context);

} // namespace tiz::tizoc
