#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/reports.h"

namespace tiz::tiz10 {

struct Options;

/// A feeder as every loss report, workbook and archive shows it, so that its rows add up to the totals that
/// the roll-up of its centre stores. Its supply is the one it was calculated with: the entered supply
/// corrected by `pk_nagr`, or in transit-free mode its transit-free supply with no transit left. Its 0.4 kV
/// supply is `reportedLowVoltageSupply`, and its equipment is that on the utility's balance.
LossReportRow reportedFeeder(const Feeder& feeder, const Options& options);

/// The supply into a feeder's 0.4 kV networks as every report, workbook and archive shows it: the one its
/// lines were calculated with, the entered `ener04` corrected by `pk_nagr`, and what the lines generate.
double reportedLowVoltageSupply(const Feeder& feeder, const Options& options);

} // namespace tiz::tiz10
