#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// A row of `comm_inf`. The first one holds the settings of the working folder. The later ones
/// are scheme records: each names a network case for a loss method and gives some columns
/// another meaning, noted below after "scheme:".
struct Settings {
    int nom_god = 0;   ///< year; scheme: a telemetry regime's share of the mean load × 1000
    int mec_top = 0;   ///< month 1..12, or 13 for the whole year
    double kzgr = 0;   ///< fill factor of the load graph
    double tg = 0;     ///< tan φ of loads
    double k_free = 0; ///< consumption of a day off relative to a working day
    double t_sr = 0;   ///< mean air temperature, °C; scheme: days, or a telemetry regime's hours

    double wp_lin = 0;  ///< extra losses of lines in regimes not calculated, thousand kWh
    double wp_tran = 0; ///< the same of transformers
    double wp_xx = 0;   ///< the same at no load
    double wp_kor = 0;  ///< corona losses, thousand kWh
    double wp_kor1 = 0; ///< their uncertainty

    double korr_pl = 0; ///< multiplier of active loads
    double korr_ql = 0; ///< multiplier of reactive loads
    double korr_pg = 0; ///< multiplier of active generations
    double korr_qg = 0; ///< multiplier of reactive generations

    double max_qreg = 0;  ///< a node with a wider reactive range, Mvar, holds its voltage
    double max_neb = 0;   ///< largest power mismatch of a solved power flow, MW
    int iter_ur = 0;      ///< most iterations of a power flow
    bool priz_bu = false; ///< add supported and balancing nodes when there is no solution
    bool cle_uzl = false; ///< start from nominal voltages and zero angles
    bool print_s = false; ///< leave out the insulation losses of cables

    QString sxema;    ///< path of the current data file; scheme: of the case's node file
    QString name_exp; ///< name of the object, for titles
    int nrn = 0;      ///< weather region of the corona calculation
    int n_ras = 0;    ///< method whose totals were made last; scheme: the list it belongs to
    double tayr = 0;  ///< the user's exact loss-hours factor τ, per unit
    double k_for = 0; ///< exact squared form factor of the load graph
    int kon = 0;      ///< how the last power flow ended, a `FlowOutcome`; its results stay only when solved

    bool operator==(const Settings&) const = default;
    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
