/*
 * Lists the columns of both catalogue rows, mark first; `unknown` is not among them, so a new
 * field needs its entry here too.
 */
#include "tiz10/core/rows/catalogues.h"

#include "platform/tables/columns.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

void Wire::declare(Columns& list) const {
    TEXT_COLUMNS(list, markWidth, name);
    COLUMNS(list, zr, zx, b0, s_prov, mat_prov, tip_prov, idop, pf10, pf04);
}

void Transformer::declare(Columns& list) const {
    TEXT_COLUMNS(list, markWidth, name);
    COLUMNS(list, unom, s_tr, r_t, x_t, px, qx, n_otp, u_otv, pf10);
}

} // namespace tiz::tiz10
