/*
 * Lists the columns of a node, with its number as the key. Stored regimes reuse this list, so a
 * column added here reaches them too; `unknown` is not declared.
 */
#include "tizoc/core/rows/node.h"

namespace tiz::tizoc {

void Node::declare(Columns& list) const {
    KEY_COLUMNS(list, n_uzl);
    TEXT_COLUMNS(list, 40, name_uz);
    COLUMNS(list, n_r, tip_uz, tip_cxn);
    COLUMNS(list, unom, umod, angle);
    COLUMNS(list, p_load, q_load, p_gen, q_gen, qmin, qmax, g_sh, b_sh);
    COLUMNS(list, wp_load, wq_load, wp_gen, wq_gen, gr_pl, gr_ql, gr_pg, gr_qg);
    TEXT_COLUMNS(list, 20, dn_coun);
    COLUMNS(list, u_bal, pr_q, dola);
    COLUMNS(list, poz_h, poz_v, bus_s, bus_p, text_h, text_v, pr_text);
}

} // namespace tiz::tizoc
