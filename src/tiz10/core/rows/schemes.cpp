/*
 * Lists the columns of nodes and sections for feeder and 0.4 kV schemes. Rows of either scheme put
 * their key first, then the part shared through `SchemeNode` or `SchemeSection`, which ends with
 * the label's placement, and then their own fields. A column added to a shared part therefore
 * appears in both kinds of scheme.
 */
#include "tiz10/core/rows/schemes.h"

#include "platform/tables/columns.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

void LabelPlacement::declare(Columns& list) const {
    COLUMNS(list, text_h, text_v, pr_text);
}

void SchemeNode::declare(Columns& list) const {
    COLUMNS(list, nyzl);
    TEXT_COLUMNS(list, captionWidth, nazv);
    COLUMNS(list, poz_h, poz_v, bus_s);
    LabelPlacement::declare(list);
}

void SchemeSection::declare(Columns& list) const {
    COLUMNS(list, nyzln, nyzlk);
    TEXT_COLUMNS(list, nameWidth, name);
    TEXT_COLUMNS(list, markWidth, kodel);
    COLUMNS(list, dl, podkt, tip_lin, dpo);
    COLUMNS(list, line_pol, diff_h, diff_h1, diff_v, posih);
    LabelPlacement::declare(list);
}

void FeederNode::declare(Columns& list) const {
    FeederKey::declare(list);
    SchemeNode::declare(list);
    COLUMNS(list, unom);
}

void FeederSection::declare(Columns& list) const {
    FeederKey::declare(list);
    SchemeSection::declare(list);
    TEXT_COLUMNS(list, nameWidth, name1);
    COLUMNS(list, tip_el, kbal, podkn, err_name, s_tran);
    // `tip_nagr` has to be read together with `tip_el`: 2 means a load factor on a transformer but
    // copper on a line.
    COLUMNS(list, tip_nagr, nagr, uchet_top, ind_tg, tg_tp, ind_graf, k_zapol, tip_graf, n_otv, k_otv);
    COLUMNS(list, p_rab, q_rab, u_rab, u_rmn, i_rab, d_u, r_sum, x_sum, ikz_max, ikz_min, dp, dq, dpx, dqx,
            dw, dwq, dwx, dwxq, wp_tek, wq_tek);
}

void LineNode::declare(Columns& list) const {
    LineKey::declare(list);
    SchemeNode::declare(list);
}

void LineSection::declare(Columns& list) const {
    LineKey::declare(list);
    SchemeSection::declare(list);
    TEXT_COLUMNS(list, markWidth, kodel0);
    // Here `tip_nagr` is a PhaseLoadKind, so 2 means a weight.
    COLUMNS(list, s_pr, tip_nagr, nagra, nagrb, nagrc);
    // Flows, currents and losses have a fourth column for the neutral; the loads `p_a` to `p_c`
    // and the minimum-load voltages `u_rmna` to `u_rmnc` have none.
    COLUMNS(list, p_a, p_b, p_c, p_raba, p_rabb, p_rabc, p_rab0, q_raba, q_rabb, q_rabc, q_rab0, u_raba,
            u_rabb, u_rabc, u_rab0, u_rmna, u_rmnb, u_rmnc, i_raba, i_rabb, i_rabc, i_rab0, dp_a, dp_b, dp_c,
            dp_0, dw_a, dw_b, dw_c, dw_0);
}

} // namespace tiz::tiz10
