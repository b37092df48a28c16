#pragma once

#include "platform/report/report_layout.h"
#include "tiz10/core/rows/objects.h"

namespace tiz::tiz10 {

struct Context;

/// Appends the three lengths to a layout of 0.4 kV lines.
ReportLayout<Line04>& addLengths(ReportLayout<Line04>& layout);

/// The layout `fid04`: the 0.4 kV lines of a feeder by substation, with subtotals. Lines calculated from a
/// measured voltage drop are listed but enter no total.
Report lineReport(const Context& context, const KeyChain& feeder, const QString& period);

} // namespace tiz::tiz10
