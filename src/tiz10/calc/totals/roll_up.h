#pragma once

#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/totals/loss_summary.h"

#include <optional>

/// Roll-ups calculate nothing anew: each combines the results that the level below has stored, and keeps its
/// rows in `poten`.
namespace tiz::tiz10 {

/// The feeders of a supply centre and their total, which is stored in the centre's row.
LossSummary ras_god(Context& context, const KeyChain& centre, const CalculationPeriod& period);

/// The feeders and centres of a district, its voltage classes and its total, which is stored in the
/// district's row. Changes nothing, and gives no rows, while there is no centre at all.
LossSummary ras_res(Context& context, const KeyChain& district);

/// The districts of an enterprise, its voltage classes and its total. When its centres have no supply, it
/// tells the user that there is nothing to print.
std::optional<LossSummary> ras_pes(Context& context, const KeyChain& enterprise);

} // namespace tiz::tiz10
