/*
 * Lists the columns of the power flow's branch ends, its loss and balance rows and its log. In a
 * branch end the two node numbers and the branch id are declared as key or required, unlike the
 * measured values.
 */
#include "tizoc/core/rows/flow_results.h"

namespace tiz::tizoc {

void BranchEndFlow::declare(Columns& list) const {
    KEY_COLUMNS(list, n_uzl);
    REQUIRED_COLUMNS(list, nvk);
    TEXT_COLUMNS(list, 40, namev);
    REQUIRED_COLUMNS(list, npl);
    COLUMNS(list, potok_p, potok_q, pot_p, pot_q, gen_p, gen_q, tok, d_u);
}

void PowerLosses::declare(Columns& list) const {
    COLUMNS(list, n_podr, n_unom);
    TEXT_COLUMNS(list, 50, nazv);
    COLUMNS(list, nom_ras, pot_ppl, pot_pql, pot_ppt, pot_pqt, pot_pxx, pot_piz, pot_ql, pot_qt, pot_qxx,
            gen_ql, pot_kor, p_per, q_per, p_nag, q_nag, p_gen, q_gen, dp_bal, dq_bal, otp_bal, otq_bal,
            xxp_bal, xxq_bal);
}

void LogLine::declare(Columns& list) const {
    // The width is the constant of `LogLine`, so code that uses it agrees with this column.
    TEXT_COLUMNS(list, width, name);
}

} // namespace tiz::tizoc
