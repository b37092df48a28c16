/*
 * Names each member of a settings row as a table column, with 254 characters for the path and 100
 * for the name.
 */
#include "tiz10/core/rows/settings.h"

#include "platform/tables/columns.h"

namespace tiz::tiz10 {

void Settings::declare(Columns& list) const {
    COLUMNS(list, nom_god, mec_top, k_free, t_sr, kprint, k_ann, grafik, k_pn, k_px, t_service);
    TEXT_COLUMNS(list, 254, name_bd);
    TEXT_COLUMNS(list, 100, name_exp);
    COLUMNS(list, nkatl, nkatt);
    COLUMNS(list, wm1, show_p, u_clr);
}

} // namespace tiz::tiz10
