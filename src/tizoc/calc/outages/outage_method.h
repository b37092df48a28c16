#pragma once

#include "platform/tables/row_id.h"
#include "tizoc/calc/methods/method_outcome.h"

namespace tiz::tizoc {

struct Context;
struct Tables;

/// Outages are listed by the day of a month, so they cannot serve a whole year. Tells the user when not.
bool periodAllowsOutages(Context& context);

/// Appends an outage of a branch to `linotkl`. It lasts no time until the user enters its instants.
RowId listOutage(Tables& tables, RowId branch);

/// Method 7: the average-loads method for each combination of listed outages that occurs in the month.
/// A node's energies are spread over the hours in which it is energised.
MethodOutcome runOutages(Context& context);

} // namespace tiz::tizoc
