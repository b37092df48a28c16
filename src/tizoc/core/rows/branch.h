#pragma once

#include "platform/tables/columns.h"
#include "platform/tables/unknown_cells.h"

#include <QString>

#include <array>

namespace tiz::tizoc {

/// What the last calculation found for a branch. "Forward" is from `nvn` to `nvk`. Over several
/// regimes the powers, flows and current are the largest values, and the energies are sums.
struct BranchResults {
    double potok_p = 0;  ///< forward active flow, MW; in a working copy the signed flow
    double potok_q = 0;  ///< forward reactive flow, Mvar; in a working copy the signed flow
    double potok_pm = 0; ///< reverse active flow, MW, positive
    double potok_qm = 0; ///< reverse reactive flow, Mvar, positive
    double potokwp = 0;  ///< active energy carried forward, thousand kWh
    double potokwq = 0;  ///< reactive energy carried forward, thousand kvarh
    double potokwpm = 0; ///< active energy carried in reverse, thousand kWh
    double potokwqm = 0; ///< reactive energy carried in reverse, thousand kvarh
    double pot_p = 0;    ///< active load losses, kW
    double pot_q = 0;    ///< reactive load losses, kvar
    double pot_px = 0;   ///< no-load or insulation losses, kW
    double pot_qx = 0;   ///< magnetising or (negative) charging power, kvar
    double pot_w = 0;    ///< energy of `pot_p`, kWh
    double pot_wq = 0;   ///< energy of `pot_q`, kvarh
    double pot_wx = 0;   ///< energy of `pot_px`, kWh
    double pot_wqx = 0;  ///< energy of `pot_qx`, kvarh
    double tok = 0;      ///< current at the start, A
    double gen_p = 0;    ///< `pot_px` as the power flow leaves it in the working copy
    double gen_q = 0;    ///< `pot_qx` as the power flow leaves it in the working copy

    /// Keeps the energies of the period, which are a loss method's result, and clears what stands for a
    /// regime: the flows, the power losses and the current.
    void clearRegime();

    bool operator==(const BranchResults&) const = default;
    void declare(Columns& list) const;
};

/// A stretch of a line that is strung with one wire.
struct LineSection {
    QString mark;
    double length = 0; ///< km
};

/// A line, a two-winding transformer or one winding of a three-winding one: a row of `vtv`.
///
/// A three-winding transformer is a star round a midpoint node. Its higher-voltage winding has
/// the ratio 1 and carries the shunt and the rating.
struct Branch : BranchResults {
    int npl = 0;      ///< branch id: place among the live rows, as of the last renumbering
    int nvn = 0;      ///< start node; a transformer's higher-voltage side
    int nvk = 0;      ///< end node
    QString name_vet; ///< name
    int n_r = 0;      ///< district, as in a node
    int otkl = 0;     ///< state: 1 in service, 0 switched off

    double r_vet = 0; ///< resistance, ohm, referred to the higher voltage
    double x_vet = 0; ///< reactance, ohm, referred to the higher voltage
    double g_vet = 0; ///< shunt conductance, µS
    double b_vet = 0; ///< shunt susceptance, µS: negative in a line, positive in a transformer
    double kt1 = 0;   ///< ratio U(`nvk`) / U(`nvn`), real part; 0 in a line
    double kt2 = 0;   ///< imaginary part of the ratio

    QString unom;      ///< voltage class as a text such as "110" or " 35"; compared trimmed
    QString marka;     ///< catalogue mark of the transformer or of the first section
    double dlina = 0;  ///< length of the first section, km, or number of transformers
    QString mark1;     ///< mark of the second section
    double dlin1 = 0;  ///< its length, km
    QString mark2;     ///< mark of the third section
    double dlin2 = 0;  ///< its length, km
    QString mark3;     ///< mark of the fourth section
    double dlin3 = 0;  ///< its length, km
    double s_prov = 0; ///< cross-section of the first section, mm², or rated power, kVA
    bool sw_l = false; ///< a switch is installed; for information

    bool sotp = false; ///< the delivered power adds to the supply of the class `uotp`
    bool spot = false; ///< the losses add to the supply of the class `uotp`
    QString uotp;      ///< balance class: "110", "150", "220" or blank

    int line_pol = 0;   ///< drawing style of the route
    double diff_h = 0;  ///< horizontal offset of the first bend
    double diff_v = 0;  ///< vertical offset of the first bend
    double diff_h2 = 0; ///< horizontal offset of the second bend
    double diff_v2 = 0; ///< vertical offset of the second bend
    double text_h = 0;  ///< horizontal offset of the label
    double text_v = 0;  ///< vertical offset of the label
    int pr_text = 0;    ///< label mark, 0 or 1

    UnknownCells unknown;

    bool isLine() const { return kt1 == 0; }
    bool isTransformer() const { return kt1 != 0; }
    bool isInService() const { return otkl == 1; }
    /// A ratio near 1 tells the higher-voltage winding of a three-winding transformer.
    bool isHigherWinding() const { return kt1 > 0.8 && kt1 < 1.2; }
    bool touches(int node) const { return nvn == node || nvk == node; }

    std::array<LineSection, 4> sections() const {
        return {{{marka, dlina}, {mark1, dlin1}, {mark2, dlin2}, {mark3, dlin3}}};
    }

    bool operator==(const Branch&) const = default;
    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
