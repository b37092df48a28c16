#pragma once

#include "tiz10/calc/totals/loss_summary.h"

#include <optional>

namespace tiz::tiz10 {

/// Rolls up the archived months of an enterprise, a district or a centre, from month `pm_end` to that of the
/// tag `lmec`: energies and their uncertainties are summed, powers and equipment averaged. A range that ends
/// in the year's tag covers that tag alone and sets `pm_end` to it. Feeder rows are given only with the
/// option `p_fid`. A range that runs backwards is refused with a notice.
std::optional<LossSummary> ras_arx(Context& context, const KeyChain& object, int& pm_end,
                                   const QString& lmec);

} // namespace tiz::tiz10
