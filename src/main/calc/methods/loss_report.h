#pragma once

#include "main/core/loss_method.h"
#include "platform/report/report.h"

namespace tiz::mainnet {

struct Context;
struct MethodTotal;

/// The layout `poteri`: the energy losses of `poten` with their bounds, and the supply of energy.
Report fullLossReport(const Context& context);

/// The layout `potsmall`: the same without the bounds.
Report shortLossReport(const Context& context);

/// The layout `poteri` at any later time, under `titleOfLastLosses`.
Report lastLossReport(const Context& context);

/// The end of a title for `poten`. While that holds the totals of the last method run it is their own,
/// whatever the settings say by now; otherwise it is `pname_mec`.
QString titleOfLastLosses(const Context& context);

/// The month and method of stamped totals, with their `coverage` when they are partial.
QString titleOfTotals(const MethodTotal& total);

/// Says how many of the period's hours the totals cover.
QString coverage(const MethodTotal& total);

/// The end of a title: " за март 2023 г. методом средних нагрузок".
QString periodAndMethod(int month, int year, LossMethod method);

} // namespace tiz::mainnet
