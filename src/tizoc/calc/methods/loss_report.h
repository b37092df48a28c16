#pragma once

#include "platform/report/report.h"
#include "tizoc/core/loss_method.h"
#include "tizoc/core/rows/energy_losses.h"

#include <vector>

namespace tiz::tizoc {

struct Context;
struct MethodTotal;

/// Energy losses together with the stretch of time that they belong to.
struct PeriodLosses {
    std::vector<EnergyLosses> rows;
    QString period; ///< with the method, as titles end with it
};

/// The totals of the last method run under their own month and method, whatever the settings say by now.
PeriodLosses lastLosses(const Context& context);

/// The layout `poteri`: the energy losses with their bounds, and the supply of energy.
Report fullLossReport(const Context& context, const PeriodLosses& losses);

/// The layout `potsmall`: the same without the bounds.
Report shortLossReport(const Context& context, const PeriodLosses& losses);

/// The month and method of stamped totals, with their `coverage` when they are partial.
QString titleOfTotals(const MethodTotal& total);

/// Says how many of the period's hours the totals cover.
QString coverage(const MethodTotal& total);

} // namespace tiz::tizoc
