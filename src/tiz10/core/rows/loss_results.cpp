/*
 * Lists the loss columns that feeders, centres, districts and reports share. Rows with totals go
 * through `LossTotals`, which puts five columns of its own before the shared ones; a feeder uses
 * `LossResults` directly.
 */
#include "tiz10/core/rows/loss_results.h"

#include "platform/tables/columns.h"

namespace tiz::tiz10 {

void LossResults::declare(Columns& list) const {
    COLUMNS(list, enerp, ener04, w_stor);
    COLUMNS(list, dwp_sumt, dwp_sumt1, dwp_suml, dwp_suml1, dwp_sum, dwp_sum1, dwp_sumxx, dwp_sumxx1, dw_izol,
            dwps, dwps1, dwp04);
    COLUMNS(list, p_sum, dp_sumt, dp_suml, dp_sumx, dp04);
    COLUMNS(list, tok_real, xx_real, kod_ur);
}

void LossTotals::declare(Columns& list) const {
    COLUMNS(list, dwp041, ener_stor, p04, sum_tr, sum_lin);
    LossResults::declare(list);
}

} // namespace tiz::tiz10
