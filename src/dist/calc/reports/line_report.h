#pragma once

#include "platform/report/report.h"
#include "platform/tables/key_chain.h"

namespace tiz::dist {

struct Context;

/// The layout `fid04`: the 0.4 kV lines of a feeder by substation, with subtotals. Lines calculated from a
/// measured voltage drop are listed but enter no total.
Report lineReport(const Context& context, const KeyChain& feeder, const QString& period);

} // namespace tiz::dist
