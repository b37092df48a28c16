/*
 * Lists the columns of the loss report and of the two archives, which all start with those of
 * `ObjectLosses` and add what tells their rows apart. Message lines have no key, just text.
 */
#include "tiz10/core/rows/reports.h"

#include "platform/tables/columns.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

void ObjectLosses::declare(Columns& list) const {
    FeederKey::declare(list);
    TEXT_COLUMNS(list, captionWidth, name);
    COLUMNS(list, unom, sost, v_fid, d_u, podkl, enerps);
    TEXT_COLUMNS(list, periodWidth, ras_per);
    LossTotals::declare(list);
}

void LossReportRow::declare(Columns& list) const {
    ObjectLosses::declare(list);
    COLUMNS(list, kod, garp, garxx);
}

void MonthArchiveRow::declare(Columns& list) const {
    ObjectLosses::declare(list);
    // A tag such as " 3/2024" or "12/2024" takes exactly these seven characters.
    TEXT_COLUMNS(list, 7, mec_god);
}

void PeriodArchiveRow::declare(Columns& list) const {
    ObjectLosses::declare(list);
    // The year of the last day is `god`, without a 2.
    COLUMNS(list, god1, mec1, day1, god, mec2, day2);
}

void MessageLine::declare(Columns& list) const {
    TEXT_COLUMNS(list, 200, texts);
}

} // namespace tiz::tiz10
