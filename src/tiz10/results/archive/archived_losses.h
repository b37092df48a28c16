#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/reports.h"

/// How the results of an object are copied into either archive. The supplies that the user entered are
/// stored with the load correction `pk_nagr` that the calculation applied to them, and a feeder as the loss
/// reports show it, so that the rows of a centre add up to its total.
namespace tiz::tiz10 {

struct Context;
struct Options;

ObjectLosses archivedLosses(const Feeder& feeder, const Options& options);
ObjectLosses archivedLosses(const Centre& centre, const Options& options);
ObjectLosses archivedLosses(const District& district);

/// Commits the tables and only then shows the notice, so that a failed write is never reported as done.
void announceWhenStored(Context& context, const QString& notice);

} // namespace tiz::tiz10
