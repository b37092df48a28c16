#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// A wire or cable of the line catalogue `kat_lines`. Branches find it by mark and class together.
struct Wire {
    QString name;      ///< mark
    double zr = 0;     ///< resistance, ohm/km
    double zx = 0;     ///< reactance, ohm/km
    double s_prov = 0; ///< cross-section, mm²
    double bx = 0;     ///< capacitive susceptance, µS/km, positive
    double izol = 0;   ///< insulation losses of a cable, kW/km
    bool kl = false;   ///< a cable, not an overhead wire
    QString unom;      ///< voltage class text

    bool operator==(const Wire&) const = default;
    void declare(Columns& list) const;
};

/// A transformer, or one winding of a three-winding one, of the catalogue `kat_tr`.
struct TransformerType {
    QString name;    ///< mark; the windings of one unit end in -В, -С and -Н
    double s_tr = 0; ///< rated power, kVA
    double r_t = 0;  ///< resistance, ohm
    double x_t = 0;  ///< reactance, ohm
    double px = 0;   ///< no-load active losses, kW
    double qx = 0;   ///< no-load reactive losses, kvar
    QString unom;    ///< voltage class text of the higher side

    bool operator==(const TransformerType&) const = default;
    void declare(Columns& list) const;
};

/// How a load follows its voltage: a row of `stat_xar`. A node names it by its place among the
/// live rows. With x = U / Unom, characteristics 1..10 give P = P0 (a0 + a1 x + a2 x²) and
/// Q = Q0 (b0 + b1 x + b2 x²); in 11..20 b0 and b1 continue the polynomial of P.
struct LoadCharacteristic {
    int nom_xar = 0; ///< the user's label; no calculation reads it
    double a0 = 0;
    double a1 = 0;
    double a2 = 0;
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
