#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/reports.h"

/// How the results of an object are copied into either archive. The supplies that the user entered are
/// stored with the load correction `pk_nagr` that the calculation applied to them.
namespace tiz::tiz10 {

struct Context;

ObjectLosses archivedLosses(const Feeder& feeder, double pk_nagr);
ObjectLosses archivedLosses(const Centre& centre, double pk_nagr);
ObjectLosses archivedLosses(const District& district);

/// Commits the tables and only then shows the notice, so that a failed write is never reported as done.
void announceWhenStored(Context& context, const QString& notice);

} // namespace tiz::tiz10
