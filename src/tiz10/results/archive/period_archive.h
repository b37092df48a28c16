#pragma once

#include "tiz10/calc/totals/loss_summary.h"
#include "tiz10/core/context.h"

#include <optional>

/// The local archive `arx_zp`, in which a supply centre keeps the results of its non-standard periods: for
/// each period the rows of its feeders, then its own.
namespace tiz::tiz10 {

/// The key of a stored period within its centre.
struct StoredPeriod {
    CustomPeriod dates;
    int god = 0; ///< year of the last day

    /// "с  1.12.2023 по 31. 1.2024"
    QString text() const;
    bool operator==(const StoredPeriod&) const = default;
};

/// Stores the centre's last results under the period. False when the period is stored already and the user
/// keeps it.
bool archivePeriod(Context& context, const KeyChain& centre, const StoredPeriod& period);

/// The centre's periods that end in the year, by their first days.
std::vector<StoredPeriod> archivedPeriods(const Tables& tables, const KeyChain& centre, int year);

void deletePeriod(Tables& tables, const KeyChain& centre, const StoredPeriod& period);

/// Makes a stored period the last loss report. One that ends before it begins is refused with a notice.
std::optional<LossSummary> ras_arz(Context& context, const ObjectPath& centre, const StoredPeriod& period);

} // namespace tiz::tiz10
