/*
 * Lists the columns of the hierarchy's rows, from enterprise to 0.4 kV line. An object's
 * declaration starts with its key columns, goes on with its own fields and, for a district, centre
 * or feeder, ends with the shared loss columns. The base parts are called by their struct's name,
 * because a plain `declare` would call the same function again.
 */
#include "tiz10/core/rows/objects.h"

#include "platform/tables/columns.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

void Enterprise::declare(Columns& list) const {
    EnterpriseKey::declare(list);
    TEXT_COLUMNS(list, nameWidth, name);
}

void District::declare(Columns& list) const {
    DistrictKey::declare(list);
    TEXT_COLUMNS(list, nameWidth, name);
    COLUMNS(list, dnres);
    LossTotals::declare(list);
}

void Centre::declare(Columns& list) const {
    CentreKey::declare(list);
    TEXT_COLUMNS(list, nameWidth, name);
    COLUMNS(list, dnzp, unom, umax, umin, tg_zp);
    COLUMNS(list, tip_graph, k_zapol, k_min, nom_graf);
    COLUMNS(list, nsx, uvn, dlgen, ssum_tr, r_vn, x_vn);
    COLUMNS(list, ur_max, ur_min, enerps);
    TEXT_COLUMNS(list, periodWidth, ras_per);
    // This also brings in `ener_stor`, which is an input of a centre although it stands among the
    // totals.
    LossTotals::declare(list);
}

void FeederStructure::declare(Columns& list) const {
    COLUMNS(list, dl_sum, dl_bal, dl_k, dl_kb, st_sum, st_bal, st_o, st_ob, kol_tr, kol_trb, kol_tro,
            kol_trob, tip_fid, dl_35, dl_35b, dl_35k, dl_35kb, dl_90, dl_90b, dl_90k, dl_90kb, dl_ct, dl_ctb);
}

void FeederEquivalents::declare(Columns& list) const {
    COLUMNS(list, re_lin, xe_lin, re_tr, xe_tr, rekv, xekv, px, qx, dp_lin, imax, ss_gol, reg, tr0);
}

void Feeder::declare(Columns& list) const {
    FeederKey::declare(list);
    TEXT_COLUMNS(list, nameWidth, name);
    COLUMNS(list, dnfid, unom, sost, v_fid);
    COLUMNS(list, kol_uch, podkl, ind_tg, tg_fid, ind_graf, k_zapol, k_min, k_zapr, nom_graf, ras_doli,
            dola04, dola04a);
    COLUMNS(list, vid_ras, d_u, i_gol, pogr_wp, dp041, gen04);
    // The structure and the equivalents have no key of their own: their columns belong to the
    // feeder's row.
    FeederStructure::declare(list);
    FeederEquivalents::declare(list);
    LossResults::declare(list);
}

void Line04::declare(Columns& list) const {
    FeederKey::declare(list);
    // `npp` closes the key here, not `nfd04`, which follows as an ordinary column. `setKey` fills
    // both from the fifth number, so {1, 2, 3, 4, 5} gives 5 in each.
    KEY_COLUMNS(list, npp);
    COLUMNS(list, nfd04);
    TEXT_COLUMNS(list, nameWidth, nazv);
    COLUMNS(list, dnlin, nyzlk, v_fid, kol_vo, tip_lin, n_sx);
    COLUMNS(list, wp, k_zap, k_min, tg, d_rasp, d_n);
    COLUMNS(list, dlina, dlina3f, dlina1f, f_faz, kod_dl);
    COLUMNS(list, ia, ib, ic, rnf, d_u);
    COLUMNS(list, umx, umn, d_uf, d_um, d_ufo, d_umo, d_nk, d_nko);
    COLUMNS(list, w_ras, dw, dw1, dw3, i_s, d_u04, dlina_sum, kod_ur);
}

} // namespace tiz::tiz10
