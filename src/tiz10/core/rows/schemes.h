#pragma once

#include "platform/tables/unknown_cells.h"
#include "tiz10/core/rows/codes.h"
#include "tiz10/core/rows/keys.h"

#include <QString>

namespace tiz::tiz10 {

/// Where the diagram puts the label of a node or a section.
struct LabelPlacement {
    double text_h = 0, text_v = 0; ///< offset, pixels at zoom level 1
    int pr_text = 0;               ///< 0 shown, 1 shown only while editing, otherwise never

    void declare(Columns& list) const;
};

/// What the nodes of both kinds of scheme have. They serve the diagram only: schemes are calculated from
/// their sections.
struct SchemeNode : LabelPlacement {
    int nyzl = 0;             ///< number, unique within the scheme; 0 is the feeding bus
    QString nazv;             ///< name
    int poz_h = 0, poz_v = 0; ///< column and row of the diagram's grid
    int bus_s = 0;            ///< length of the drawn bus in node widths; 0 for a plain node

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// What the sections of both kinds of scheme have.
struct SchemeSection : LabelPlacement {
    int nyzln = 0, nyzlk = 0; ///< start and end node
    QString name;             ///< comment
    QString kodel;            ///< mark of the wire or transformer in its catalogue
    double dl = 0;            ///< length: km in a feeder, m in a 0.4 kV line
    bool podkt = false;       ///< switched off (a transformer: on its high-voltage side)
    bool tip_lin = false;     ///< a cable, from the catalogue
    double dpo = 0;           ///< share in the scheme's power losses, %

    int line_pol = 0;                           ///< how the drawn line bends
    double diff_h = 0, diff_h1 = 0, diff_v = 0; ///< offsets of its start leg, end leg and middle, pixels
    bool posih = false;                         ///< the automatic layout puts this branch above the trunk

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A node of a feeder's scheme.
struct FeederNode : FeederKey, SchemeNode {
    double unom = 0; ///< nominal voltage, kV

    void declare(Columns& list) const;
};

/// A line or a transformer between two nodes of a feeder. A transformer's end node is the number of its
/// substation (ТП).
struct FeederSection : FeederKey, SchemeSection {
    QString name1;         ///< second comment
    int tip_el = 0;        ///< an ElementKind
    bool kbal = false;     ///< on the consumer's balance, not the utility's
    bool podkn = false;    ///< transformer switched off on its low-voltage side
    bool err_name = false; ///< the mark is missing from the catalogue
    double s_tran = 0; ///< from the catalogue: a line's cross-section, mm², or a transformer's rating, kVA

    int tip_nagr = 0;       ///< transformer: a LoadKind; line: its Material
    double nagr = 0;        ///< load: thousand kWh or a load factor
    bool uchet_top = false; ///< metered on the high-voltage side
    bool ind_tg = false;    ///< has its own `tg_tp`
    double tg_tp = 0;       ///< tan φ
    bool ind_graf = false;  ///< has its own fill factor or graph
    double k_zapol = 0;     ///< fill factor
    int tip_graf = 0;       ///< number of the typical daily graph
    int n_otv = 0;          ///< tap position 1-5: +5, +2.5, 0, -2.5, -5 %
    int k_otv = 0;          ///< tap steps each way, from the catalogue

    double p_rab = 0, q_rab = 0;     ///< flow at maximum load, kW and kvar
    double u_rab = 0, u_rmn = 0;     ///< voltage of the end node at maximum and at minimum load, kV
    double i_rab = 0;                ///< line: current density, A/mm²; transformer: current, A
    double d_u = 0;                  ///< voltage drop, %
    double r_sum = 0, x_sum = 0;     ///< impedance from the centre's bus, ohm
    double ikz_max = 0, ikz_min = 0; ///< short-circuit currents, A
    double dp = 0, dq = 0;           ///< load losses of power, kW and kvar
    double dpx = 0, dqx = 0;         ///< no-load or insulation losses of power, kW and kvar
    double dw = 0, dwq = 0;          ///< load losses of active and of reactive energy
    double dwx = 0, dwxq = 0;        ///< no-load losses of active and of reactive energy
    double wp_tek = 0, wq_tek = 0;   ///< flow of active and of reactive energy

    bool isTransformer() const { return tip_el == ElementKind::Transformer; }
    /// Whether `nagr` counts.
    bool hasGivenLoad() const { return tip_nagr == LoadKind::Energy || tip_nagr == LoadKind::LoadFactor; }
    void declare(Columns& list) const;
};

/// A node of a 0.4 kV line's scheme.
struct LineNode : LineKey, SchemeNode {
    void declare(Columns& list) const;
};

/// A section of a 0.4 kV line. Names ending in a, b, c and 0 belong to the three phases and the neutral.
struct LineSection : LineKey, SchemeSection {
    QString kodel0;                         ///< mark of the neutral wire
    double s_pr = 0;                        ///< cross-section from the catalogue, mm²
    int tip_nagr = 0;                       ///< a PhaseLoadKind
    double nagra = 0, nagrb = 0, nagrc = 0; ///< load at the end node: kWh or a weight

    double p_a = 0, p_b = 0, p_c = 0;                      ///< loads used by the calculation
    double p_raba = 0, p_rabb = 0, p_rabc = 0, p_rab0 = 0; ///< active flows, kW
    double q_raba = 0, q_rabb = 0, q_rabc = 0, q_rab0 = 0; ///< reactive flows, kvar
    double u_raba = 0, u_rabb = 0, u_rabc = 0, u_rab0 = 0; ///< voltages at maximum load, V
    double u_rmna = 0, u_rmnb = 0, u_rmnc = 0;             ///< voltages at minimum load, V
    double i_raba = 0, i_rabb = 0, i_rabc = 0, i_rab0 = 0; ///< currents, A
    double dp_a = 0, dp_b = 0, dp_c = 0, dp_0 = 0;         ///< power losses
    double dw_a = 0, dw_b = 0, dw_c = 0, dw_0 = 0;         ///< energy losses

    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
