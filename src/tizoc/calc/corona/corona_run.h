#pragma once

#include "tizoc/calc/corona/corona_losses.h"

namespace tiz::tizoc {

struct Context;

/// The corona losses of the line groups of `korona` in the current period. Changes nothing.
CoronaLosses korona(const Context& context);

/// Writes the results into the groups that they were calculated from, and the total into `pwp_kor` and
/// `pwp_kor1`. Corona that is not counted leaves the groups alone and makes the total 0.
void storeCorona(Context& context, const CoronaLosses& corona);

} // namespace tiz::tizoc
