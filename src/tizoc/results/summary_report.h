#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

struct Context;
struct NetworkSummary;

/// The layout `sum_sys`: the equipment by district and voltage class, and the lengths of lines by
/// cross-section.
Report summaryReport(const Context& context, const NetworkSummary& summary);

} // namespace tiz::tizoc
