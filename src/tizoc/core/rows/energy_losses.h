#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// Energy losses of one district in one voltage class, or their total: a row of `poten`.
/// Active figures are in thousand kWh, reactive ones in thousand kvarh; uncertainties are absolute.
struct EnergyLosses {
    QString nomer;        ///< key: the district right-aligned in 4 characters, then a row digit
    QString n_unom;       ///< caption
    double pot_ple = 0;   ///< load losses of lines
    double pot_ple1 = 0;  ///< their uncertainty
    double pot_pte = 0;   ///< load losses of transformers
    double pot_pte1 = 0;  ///< their uncertainty
    double pot_pxx = 0;   ///< no-load losses
    double pot_pxx1 = 0;  ///< their uncertainty
    double pot_piz = 0;   ///< insulation losses of cables
    double pot_kor = 0;   ///< corona losses
    double pot_kor1 = 0;  ///< their uncertainty
    double pot_sum = 0;   ///< all active losses
    double pot_sum1 = 0;  ///< their uncertainty
    double potqsum = 0;   ///< reactive losses
    double sum_pl = 0;    ///< active consumption
    double sum_ql = 0;    ///< reactive consumption
    double sum_pg = 0;    ///< active delivery to outside consumers
    double sum_qg = 0;    ///< reactive delivery to outside consumers
    double sum_dp = 0;    ///< active losses of the branches flagged `spot`
    double sum_dq = 0;    ///< their reactive losses
    double sum_otp = 0;   ///< active supply through the branches flagged `sotp`
    double sum_otq = 0;   ///< their reactive supply
    bool k_print = false; ///< a total, printed in bold

    void declare(Columns& list) const;
};

/// Energy losses stamped with their method and month: a row of the last totals `potsum` and of
/// the archive `arx_pot`.
struct MethodTotal : EnergyLosses {
    int nom_ras = 0;   ///< method number
    QString mec_god;   ///< month tag such as " 3/2024"; month 13 is the whole year
    double t_miss = 0; ///< hours of the period that partial totals leave out

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
