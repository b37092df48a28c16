#pragma once

#include "platform/report/report.h"

namespace tiz::tizoc {

class CoronaLosses;
struct Context;

/// The layout `korona`: the line groups with their losses, the subtotals by voltage and the total.
Report coronaReport(const Context& context, const CoronaLosses& corona);

} // namespace tiz::tizoc
