#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

struct Context;

/// The layout `potoki`: the nodes of the last power flow in the order of `flowsByNode`, each followed by the
/// flows into its branches, as the table `tmp` holds them.
Report flowReport(const Context& context);

} // namespace tiz::tizoc
