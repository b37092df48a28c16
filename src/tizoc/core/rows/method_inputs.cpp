/*
 * Lists the columns of corona groups, whose results stand beside their inputs, and of outages,
 * where both end nodes of the branch are declared as required.
 */
#include "tizoc/core/rows/method_inputs.h"

namespace tiz::tizoc {

void CoronaGroup::declare(Columns& list) const {
    COLUMNS(list, npp, n_r);
    TEXT_COLUMNS(list, 40, nazv);
    COLUMNS(list, otkl, urab, s_faz, konstr, l_sum, n_lin, w_d, w_s, w_i, d_w, d_w1);
    TEXT_COLUMNS(list, 80, name);
}

void Outage::declare(Columns& list) const {
    REQUIRED_COLUMNS(list, n_vtv, e_vtv);
    TEXT_COLUMNS(list, 82, nazv);
    COLUMNS(list, nzap, date1, hour1, min1, date2, hour2, min2);
}

} // namespace tiz::tizoc
