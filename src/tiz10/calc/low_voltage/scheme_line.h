#pragma once

#include "tiz10/calc/low_voltage/line_formulas.h"
#include "tiz10/calc/low_voltage/line_losses.h"

namespace tiz::tiz10 {

struct Tables;

/// Calculates a 0.4 kV line phase by phase from its scheme, and stores the results of its sections. The
/// scheme stands for each of the `kol_vo` lines of the group: each takes its share of the group's energy, and
/// the losses are those of the whole group. On success the line's generalised parameters are renewed from the
/// scheme, its lengths as totals over the group; faulty data or a voltage collapse give it `kod_ur` 2 and no
/// losses. Messages go to `log`.
LineLosses bal04(Context& context, Line04& line, const LowVoltageTask& task, QStringList& log);

/// The cross-section of the scheme's head section, mm², the last one from the bus when there are several;
/// none for a scheme without a head.
std::optional<double> headCrossSection(const Tables& tables, const Line04& line,
                                       const Catalogue<Wire>& wires);

} // namespace tiz::tiz10
