#pragma once

namespace tiz {
class Columns;
}

namespace tiz::tiz10 {

/// The losses of one period, as a feeder and every total carry them. Energies are in thousand kWh and powers
/// in kW; a name ending in 1 is the absolute uncertainty of its neighbour.
struct LossResults {
    double enerp = 0;  ///< energy supplied
    double ener04 = 0; ///< of it, into the 0.4 kV networks
    double w_stor = 0; ///< of it, to consumers fed directly at 6-20 kV (transit)

    double dwp_sumt = 0, dwp_sumt1 = 0;   ///< load losses of transformers
    double dwp_suml = 0, dwp_suml1 = 0;   ///< load losses of lines
    double dwp_sum = 0, dwp_sum1 = 0;     ///< both together
    double dwp_sumxx = 0, dwp_sumxx1 = 0; ///< no-load losses of transformers
    double dw_izol = 0;                   ///< insulation losses of cables
    double dwps = 0, dwps1 = 0;           ///< all losses of the 6-20 kV network
    double dwp04 = 0;                     ///< losses of the 0.4 kV lines

    double p_sum = 0;                ///< maximum load
    double dp_sumt = 0, dp_suml = 0; ///< load losses of transformers and of lines at maximum load
    double dp_sumx = 0;              ///< no-load power losses
    double dp04 = 0;                 ///< average power losses of the 0.4 kV lines

    double tok_real = 0; ///< feeder: current density over its norm; total: avoidable load losses
    double xx_real = 0;  ///< feeder: rating installed over rating needed; total: avoidable no-load losses
    int kod_ur = 0;      ///< a ResultCode

    void declare(Columns& list) const;
};

/// The losses of a centre, a district, or a row of a report or an archive.
struct LossTotals : LossResults {
    double dwp041 = 0;    ///< uncertainty of `dwp04`
    double ener_stor = 0; ///< energy from the centre's bus into subscribers' feeders (an input of a centre)
    double p04 = 0;       ///< part of `p_sum` that goes into the 0.4 kV lines
    double sum_tr = 0;    ///< rating of own transformers, kVA
    double sum_lin = 0;   ///< length of own lines, km

    void declare(Columns& list) const;
};

} // namespace tiz::tiz10
