#pragma once

#include "platform/tables/row_id.h"
#include "tizoc/calc/methods/loss_report.h"
#include "tizoc/core/loss_method.h"

#include <QStringList>

#include <optional>

namespace tiz::tizoc {

struct Context;

/// What the loss archive `arx_pot` holds for one method in the year of the settings. A range of its months
/// begins with `pmec_end`, and ends with a month 1..12, the whole year, or 0 when none is chosen.
class LossArchive {
public:
    LossArchive(Context& context, LossMethod method) : context_(context), method_(method) {}

    /// The tags of the archived months in order, or one blank entry.
    QStringList periods() const;

    /// The totals of a range; nothing, after telling the user, when it is reversed or holds no results.
    /// The whole year is a range by itself, and becomes `pmec_end`. The title names the months that
    /// were calculated only in part.
    std::optional<PeriodLosses> totalsUpTo(int lastMonth);

    /// Asks first; true when the user agrees.
    bool deleteMonth(int month);

    /// Replaces the months before the first one of a range by estimates: that month's losses, scaled to
    /// their lengths and supplies. False, after telling the user, when it cannot serve as the base.
    bool deriveEarlierMonths(int lastMonth);

private:
    RowIds rowsOf(int month) const;
    QString titleOf(int firstMonth, int lastMonth) const;

    Context& context_;
    LossMethod method_;
};

} // namespace tiz::tizoc
