#pragma once

#include "platform/workbook/sheet.h"
#include "tiz10/calc/totals/loss_summary.h"

/// The three forms of a loss summary. The option `pvel` chooses the base of the energy percentages.
namespace tiz::tiz10 {

/// The full form: three rows for each object, with the least, the mean and the greatest losses.
void xpot(Sheet& sheet, const Context& context, const LossSummary& summary);

/// The short form: a row for each object, with the losses that could be saved.
void xpots(Sheet& sheet, const Context& context, const LossSummary& summary);

/// The power losses: a row for each object.
void xpotp(Sheet& sheet, const Context& context, const LossSummary& summary);

} // namespace tiz::tiz10
