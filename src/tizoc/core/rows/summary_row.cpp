/*
 * Lists the columns of an equipment summary row, whose caption passes width 50.
 */
#include "tizoc/core/rows/summary_row.h"

namespace tiz::tizoc {

void SummaryRow::declare(Columns& list) const {
    COLUMNS(list, n_raion);
    TEXT_COLUMNS(list, 50, nam_r);
    COLUMNS(list, k_print, kol_l, dlina, kol_t, s_tr, kol_t3, s_tr3);
}

} // namespace tiz::tizoc
