#pragma once

#include "tiz10/calc/low_voltage/line_formulas.h"
#include "tiz10/calc/low_voltage/line_losses.h"

namespace tiz::tiz10 {

/// Calculates a 0.4 kV line phase by phase from its scheme, and stores the results of its sections. On
/// success the line's generalised parameters are renewed from the scheme; faulty data give it `kod_ur` 2. A
/// failure or a voltage collapse gives no losses. Messages go straight to `err_inf`.
LineLosses bal04(Context& context, Line04& line, const LowVoltageTask& task);

} // namespace tiz::tiz10
