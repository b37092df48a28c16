#pragma once

#include "platform/workbook/sheet.h"

namespace tiz::tizoc {

struct Context;
struct PeriodLosses;

/// The full form of the energy losses: each kind with its lower and upper bound, and the supply of energy.
void x_pf(Sheet& sheet, const Context& context, const PeriodLosses& losses);

/// The short form: the same without the bounds.
void x_sf(Sheet& sheet, const Context& context, const PeriodLosses& losses);

} // namespace tiz::tizoc
