#pragma once

#include "tiz10/calc/feeder/feeder_case.h"

namespace tiz::tiz10 {

/// Calculates one feeder by its centre's method and stores the results. Returns its block of the message log:
/// nothing for a feeder calculated without a remark, otherwise a header with the messages.
QStringList calculateFeeder(const CentreCase& run, RowId feeder);

/// The graph factors of a feeder as the user entered them, which its form checks. A run gives a feeder that
/// has no minimum-load factor of its own that of its centre, `minimumLoadOf`, and stores it there, so a
/// factor equal to the centre's counts as none.
Feeder enteredGraph(Feeder stored, const Centre& centre);

/// Marks a feeder that the run passes by as not calculated, with nothing left of its earlier results, so that
/// no total counts them. Its supplies, which are inputs too, and the verdict on its scheme stay.
void leaveFeederOut(const CentreCase& run, RowId feeder);

} // namespace tiz::tiz10
