/*
 * Lists the columns of `comm_inf`; the settings record and the scheme records share this list,
 * whatever meaning a column has in each.
 */
#include "tizoc/core/rows/settings.h"

namespace tiz::tizoc {

void Settings::declare(Columns& list) const {
    COLUMNS(list, nom_god, mec_top, kzgr, tg, k_free, t_sr);
    COLUMNS(list, wp_lin, wp_tran, wp_xx, wp_kor, wp_kor1);
    COLUMNS(list, korr_pl, korr_ql, korr_pg, korr_qg);
    COLUMNS(list, max_qreg, max_neb, iter_ur, priz_bu, cle_uzl, print_s);
    TEXT_COLUMNS(list, 254, sxema);
    TEXT_COLUMNS(list, 80, name_exp);
    COLUMNS(list, nrn, n_ras, tayr, k_for, kon);
}

} // namespace tiz::tizoc
