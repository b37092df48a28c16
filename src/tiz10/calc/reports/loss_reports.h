#pragma once

#include "platform/report/report.h"
#include "tiz10/calc/totals/loss_summary.h"

namespace tiz::tiz10 {

/// The printed forms of a loss summary.
enum class LossLayout {
    poteri,   ///< full form, every loss with its bounds, in per cent of the supply into the network
    potery,   ///< the same in per cent of the supply into the 0.4 kV lines
    potres,   ///< a district or an enterprise: the losses of each object, then the state of its network
    potsmall, ///< short form: the same for an archive
    potp      ///< power losses
};

/// `potres` and `potsmall` take the base of their percentages from the option `pvel`.
Report lossReport(const Context& context, const LossSummary& summary, LossLayout layout);

/// Previews the report, or tells that there is nothing to print.
void previewLosses(Context& context, const LossSummary& summary, LossLayout layout);

} // namespace tiz::tiz10
