#pragma once

#include "platform/tables/unknown_cells.h"
#include "tiz10/core/rows/codes.h"
#include "tiz10/core/rows/keys.h"
#include "tiz10/core/rows/loss_results.h"

#include <QString>

namespace tiz::tiz10 {

/// An enterprise (ПЭС), the root of the hierarchy.
struct Enterprise : EnterpriseKey {
    QString name;

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A district (РЭС) with the totals of its last roll-up.
struct District : DistrictKey, LossTotals {
    QString name;
    int dnres = 0; ///< dispatcher's number

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A supply centre (ЦП): the 6-20 kV bus of a substation, with the totals of its last calculation.
struct Centre : CentreKey, LossTotals {
    QString name;
    int dnzp = 0;              ///< dispatcher's number
    double unom = 0;           ///< nominal voltage of the network, kV
    double umax = 0, umin = 0; ///< bus voltage at maximum and at minimum load, kV
    double tg_zp = 0;          ///< tan φ

    int tip_graph = 0;  ///< a GraphMode
    double k_zapol = 0; ///< fill factor of the load graph, or the given form factor
    double k_min = 0;   ///< minimum load over maximum load
    int nom_graf = 0;   ///< number of the typical daily graph

    int nsx = 0;               ///< a SupplyScheme
    int uvn = 0;               ///< higher voltage: 1 = 35, 2 = 110, 3 = 220 kV
    double dlgen = 0;          ///< distance to the nearest source, km
    double ssum_tr = 0;        ///< total rating of the centre's transformers, MVA
    double r_vn = 0, x_vn = 0; ///< the external network, referred to `unom`, ohm

    double ur_max = 0, ur_min = 0; ///< recommended bus voltage at maximum and at minimum load, kV
    double enerps = 0;             ///< supply of all feeders, series feeders included, thousand kWh
    QString ras_per;               ///< period of the last calculation

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// What a feeder consists of. "Own" elements are those on the utility's balance.
struct FeederStructure {
    double dl_sum = 0, dl_bal = 0; ///< length of all and of own lines, km
    double dl_k = 0, dl_kb = 0;    ///< of these, cables, km
    double st_sum = 0, st_bal = 0; ///< rating of all and of own transformers, kVA
    double st_o = 0, st_ob = 0;    ///< of these, switched off, kVA
    int kol_tr = 0, kol_trb = 0;   ///< number of all and of own transformers
    int kol_tro = 0, kol_trob = 0; ///< of these, switched off
    int tip_fid = 0;               ///< a FeederKind
    // Lengths by conductor class, km; "b" marks own lines and "k" cables.
    double dl_35 = 0, dl_35b = 0, dl_35k = 0, dl_35kb = 0; ///< thin conductors
    double dl_90 = 0, dl_90b = 0, dl_90k = 0, dl_90kb = 0; ///< thick conductors
    double dl_ct = 0, dl_ctb = 0;                          ///< steel wires

    void declare(Columns& list) const;
};

/// What the check of a feeder's scheme derives from it.
struct FeederEquivalents {
    double re_lin = 0, xe_lin = 0; ///< equivalent impedance of the lines, ohm
    double re_tr = 0, xe_tr = 0;   ///< equivalent impedance of the transformers, ohm
    double rekv = 0, xekv = 0;     ///< both together, ohm
    double px = 0, qx = 0;         ///< no-load losses of the transformers, kW and kvar
    double dp_lin = 0;             ///< load losses of the lines at full transformer loading, %
    double imax = 0;               ///< current density of the head stretch at full loading, A/mm²
    double ss_gol = 0;             ///< cross-section of the head stretch, mm²
    double reg = 0;                ///< resistance of the head stretch, ohm
    bool tr0 = false; ///< has a transformer of rating 0, which stands for a consumer fed at 6-20 kV

    void declare(Columns& list) const;
};

/// A 6-20 kV feeder. Its supply `enerp` and `ener04` are both input and result, and always entered figures,
/// without the load correction.
struct Feeder : FeederKey, FeederStructure, FeederEquivalents, LossResults {
    QString name;
    int dnfid = 0;      ///< dispatcher's number
    double unom = 0;    ///< nominal voltage, copied from the centre, kV
    bool sost = false;  ///< series feeder: fed from another one, so its supply is not counted
    bool v_fid = false; ///< variant of another feeder: left out of structure sums

    bool kol_uch = false;           ///< the supply is not metered: the calculation derives `enerp`
    double podkl = 0;               ///< days switched off in the period
    bool ind_tg = false;            ///< has its own `tg_fid`
    double tg_fid = 0;              ///< tan φ
    bool ind_graf = false;          ///< has its own load graph, given by the next four
    double k_zapol = 0;             ///< fill factor
    double k_min = 0;               ///< minimum load over maximum load
    double k_zapr = 0;              ///< form factor
    int nom_graf = 0;               ///< number of the typical daily graph
    int ras_doli = 0;               ///< a LowVoltageSupply
    double dola04 = 0, dola04a = 0; ///< given and calculated share of the energy that goes into 0.4 kV, %

    int vid_ras = 0;    ///< the GraphMode of the last calculation
    double d_u = 0;     ///< largest voltage drop, %
    double i_gol = 0;   ///< current density of the head section at maximum load, A/mm²
    double pogr_wp = 0; ///< relative uncertainty due to the distribution of the loads
    double dp041 = 0;   ///< uncertainty of `dwp04` (the totals call it `dwp041`), thousand kWh
    double gen04 = 0;   ///< energy fed back by 0.4 kV lines, thousand kWh

    UnknownCells unknown;

    void declare(Columns& list) const;
};

/// A group of identical 0.4 kV lines fed from one substation of a feeder.
struct Line04 : FeederKey {
    int npp = 0;        ///< number within the feeder, the last link of the key chain
    int nfd04 = 0;      ///< kept equal to `npp`
    QString nazv;       ///< name
    int dnlin = 0;      ///< dispatcher's number
    int nyzlk = 0;      ///< node of the feeding substation in the feeder's scheme
    bool v_fid = false; ///< copy of the feeder's variant flag
    int kol_vo = 0;     ///< number of identical lines
    int tip_lin = 0;    ///< a LineKind
    int n_sx = 0;       ///< a LineMethod

    double wp = 0;     ///< energy supplied, thousand kWh; 0 if unknown, negative for generation
    double k_zap = 0;  ///< fill factor
    double k_min = 0;  ///< minimum load over maximum load
    double tg = 0;     ///< tan φ
    double d_rasp = 0; ///< share of household consumption, 0-1
    double d_n = 0;    ///< share consumed within two spans of the substation, 0-1

    double dlina = 0;                ///< length of the main line, km
    double dlina3f = 0, dlina1f = 0; ///< length of three-phase and of single-phase branches, km
    double f_faz = 0;                ///< cross-section of the main line, mm²
    bool kod_dl = false;             ///< the lengths count in the feeder's generalised data

    double ia = 0, ib = 0, ic = 0; ///< measured phase currents, A
    double rnf = 0;                ///< resistance of the neutral over that of a phase
    double d_u = 0;                ///< measured voltage drop, %

    double umx = 0, umn = 0;     ///< phase voltage of the substation's bus at maximum and at minimum load, V
    double d_uf = 0, d_um = 0;   ///< its deviation from nominal at maximum and at minimum load, %
    double d_ufo = 0, d_umo = 0; ///< the same with the recommended regulation, %
    double d_nk = 0, d_nko = 0;  ///< energy delivered outside the voltage band, actual and recommended, %

    double w_ras = 0;       ///< energy used by the calculation, thousand kWh
    double dw = 0, dw1 = 0; ///< losses and their uncertainty, thousand kWh
    double dw3 = 0;         ///< losses of the three-phase part, thousand kWh
    double i_s = 0;         ///< average current density in the main line, A/mm²
    double d_u04 = 0;       ///< voltage drop along the line, %
    double dlina_sum = 0;   ///< total length, km
    int kod_ur = 0;         ///< a ResultCode

    UnknownCells unknown;

    KeyChain lineKey() const { return {npes, nres, nzp, nfid, npp}; }
    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
