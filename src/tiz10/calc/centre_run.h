#pragma once

#include "platform/tables/key_chain.h"
#include "tiz10/calc/calculation_period.h"

namespace tiz::tiz10 {

struct Context;

enum class CentreReport { Preview, None };

struct Centre;

/// The minimum-load factor that the average-load method takes for a centre, and for each of its feeders that
/// has none of its own: the centre's own, or else the square of its fill factor or of the inverse of its form
/// factor. The hourly method gives a centre none.
double minimumLoadOf(const Centre& centre);

/// Calculates every feeder of a supply centre with its 0.4 kV lines, by the centre's method: `balgraf` for
/// hourly graphs, otherwise `balans`, the average-load method. Appends its messages to `err_inf`, then rolls
/// the centre up, unless it has no feeders. A faulty feeder is logged and left out. So is a centre whose
/// inputs its form refuses, with all of its feeders; nothing of their earlier results is left to count in a
/// total.
void calculateCentre(Context& context, const KeyChain& centre, const CalculationPeriod& period,
                     CentreReport report = CentreReport::None);

/// The calculation of one centre by itself: empties the messages, calculates, and previews first the loss
/// report and then the messages.
void calculateAndReportCentre(Context& context, const KeyChain& centre, const CalculationPeriod& period);

} // namespace tiz::tiz10
