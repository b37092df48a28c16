#pragma once

#include "platform/tables/row_id.h"
#include "tizoc/calc/methods/method_outcome.h"
#include "tizoc/core/rows/settings.h"

#include <functional>

// The methods that run a list of network cases. The lists are the scheme records of `comm_inf`.

namespace tiz::tizoc {

struct Context;
struct Tables;

/// The list to which a scheme record belongs: its `n_ras`.
enum class SchemeList {
    MaximumLosses = 1,    ///< method 4: typical schemes at their maximum loads; `t_sr` is days
    AverageLoads = 2,     ///< method 5: typical schemes with the energies of the whole period; `t_sr` is days
    TelemetryRegimes = 6, ///< method 6: regimes at their mean loads; `t_sr` is hours
};

/// The records of a list. The settings record is never among them, whatever its `n_ras`.
RowIds schemeRecords(const Tables& tables, SchemeList list);

/// The record that the user starts a typical scheme from.
Settings newTypicalScheme(SchemeList list);

/// The sum of `t_sr` over a list.
double listedDuration(const Tables& tables, SchemeList list);

/// Runs the method of a list, provided that its durations add up to the period. `announce` is given the
/// file name of each scheme in turn.
MethodOutcome runSchemes(Context& context, SchemeList list,
                         const std::function<void(const QString&)>& announce = {});

} // namespace tiz::tizoc
