#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

struct Context;

/// The layout `potoki`: the nodes of the last power flow by ascending angle, each followed by the flows into
/// its branches.
Report flowReport(const Context& context);

} // namespace tiz::tizoc
