#pragma once

#include "platform/tables/unknown_cells.h"
#include "tiz10/core/rows/codes.h"

#include <QString>

namespace tiz {
class Columns;
}

namespace tiz::tiz10 {

/// A wire or cable of the catalogue.
struct Wire {
    QString name;                    ///< mark, by which sections refer to the row
    double zr = 0, zx = 0;           ///< resistance and reactance, ohm/km
    double b0 = 0;                   ///< capacitive susceptance, µS; not used by the calculations
    double s_prov = 0;               ///< cross-section, mm²
    int mat_prov = 0;                ///< a Material
    bool tip_prov = false;           ///< a cable, not an overhead wire
    double idop = 0;                 ///< permissible current, A
    bool pf10 = false, pf04 = false; ///< offered for sections of feeders and of 0.4 kV lines

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A distribution transformer of the catalogue.
struct Transformer {
    QString name;            ///< mark, by which sections refer to the row of their voltage class
    int unom = 0;            ///< a VoltageClass
    double s_tr = 0;         ///< rating, kVA
    double r_t = 0, x_t = 0; ///< resistance and reactance, ohm
    double px = 0, qx = 0;   ///< no-load losses, kW and kvar
    int n_otp = 0;           ///< tap steps each way
    double u_otv = 0;        ///< voltage step per tap, %
    bool pf10 = false;       ///< offered for sections

    UnknownCells unknown;

    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
