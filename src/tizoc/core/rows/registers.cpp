/*
 * Lists the columns of the shared register table and of the districts' node ranges; only the
 * district name passes a width.
 */
#include "tizoc/core/rows/registers.h"

namespace tiz::tizoc {

void RegisterRow::declare(Columns& list) const {
    COLUMNS(list, n_raion);
    TEXT_COLUMNS(list, 40, nam_r);
    COLUMNS(list, sum_r, r_clr, show_p, u_clr, wm, p_uzla, vetv1, vetv2, npl);
}

void DistrictRange::declare(Columns& list) const {
    COLUMNS(list, n_raion, n_top, n_end);
}

} // namespace tiz::tizoc
