#pragma once

#include "tiz10/core/rows/codes.h"

#include <QString>

namespace tiz {
class Columns;
}

namespace tiz::tiz10 {

/// A row of the settings table, which has twelve rows addressed by record number. The first one is the
/// settings record; only the last three members mean something in the others.
struct Settings {
    int nom_god = 0;           ///< year of the period
    int mec_top = 0;           ///< its month; 13 is the whole year
    double k_free = 0;         ///< consumption of a day off over that of a working day
    double t_sr = 0;           ///< mean air temperature, °C
    bool kprint = false;       ///< calculate without the insulation losses of cables
    bool k_ann = false;        ///< print warnings
    int grafik = 0;            ///< a GraphKind
    double k_pn = 0, k_px = 0; ///< correction of load and of no-load losses
    int t_service = 77;        ///< the temperature that reveals `k_pn` and `k_px` on the settings form
    QString name_bd;           ///< path of the data set last saved or loaded
    QString name_exp;          ///< name of the organisation, for titles
    int nkatl = 0, nkatt = 0;  ///< rows shown in the drop-down lists of wires and of transformers

    double wm1 = 0;      ///< rows 1-12: energy supplied in that month, thousand kWh
    bool show_p = false; ///< rows 1-10: a display switch of the diagram
    int u_clr = 0;       ///< row 12: width of the diagram's mini-map, pixels

    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
