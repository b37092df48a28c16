#pragma once

#include "main/core/loss_method.h"
#include "platform/report/report.h"

namespace tiz::mainnet {

struct Context;

/// The layout `poteri`: the energy losses of `poten` with their bounds, and the supply of energy.
Report fullLossReport(const Context& context);

/// The layout `potsmall`: the same without the bounds.
Report shortLossReport(const Context& context);

/// The layout `poteri` at any later time. While `poten` holds the totals of the last method run, the report
/// names their month and method, whatever the settings say by now.
Report lastLossReport(const Context& context);

/// The end of a title: " за март 2023 г. методом средних нагрузок".
QString periodAndMethod(int month, int year, LossMethod method);

} // namespace tiz::mainnet
