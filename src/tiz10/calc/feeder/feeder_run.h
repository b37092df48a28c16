#pragma once

#include "tiz10/calc/feeder/feeder_case.h"

namespace tiz::tiz10 {

/// Calculates one feeder by its centre's method and stores the results. Returns its block of the message log:
/// nothing for a feeder calculated without a remark, otherwise a header with the messages.
QStringList calculateFeeder(const CentreCase& run, RowId feeder);

} // namespace tiz::tiz10
