#pragma once

#include "platform/base/files.h"
#include "platform/base/user.h"
#include "tizoc/core/calendar.h"
#include "tizoc/core/loss_method.h"
#include "tizoc/core/run_window.h"
#include "tizoc/core/tables.h"

#include <QString>

#include <functional>
#include <memory>

namespace tiz::tizoc {

/// The period of the calculations, as of the last `applySettings`.
struct Period {
    int pmec_top = 1;    ///< month 1..12, or `wholeYear`
    int pnom_god = 2000; ///< year
    int pkol_day = 31;   ///< days of the period
    int pnday = 31;      ///< days to which the node energies refer
    int pmec_end = 1;    ///< first month of a range of archived months
    QString pname_mec;   ///< period, and after a calculation its method, as titles end with it

    double hours() const { return pkol_day * hoursPerDay; }
};

/// The settings that calculations use, copied from the settings record (`Settings`, the first row of
/// `comm_inf`) by the last `applySettings`. Each is the column of the same name without the leading "p".
struct Options {
    // The load graph of the period.
    double pkzgr = 1;   ///< fill factor of the load graph, per unit
    double pk_free = 1; ///< consumption of a day off over that of a working day, per unit
    double pt_sr = 20;  ///< mean air temperature, °C; it corrects the resistance of lines
    double ptg = 0;     ///< tan φ of loads whose reactive power is not given

    // The power flow.
    double pmax_neb = 0;   ///< largest power mismatch of a solved power flow, MW
    double pmax_qreg = 0;  ///< a node whose reactive range is wider than this, Mvar, holds its voltage
    int piter_ur = 0;      ///< most iterations of a power flow
    bool ppriz_bu = false; ///< add supported and balancing nodes when there is no solution
    bool pcle_uzl = false; ///< start from nominal voltages and zero angles, not from the last solution

    // Multipliers of the nodes' powers in the power flow, per unit.
    double pkorr_pl = 1; ///< of active loads
    double pkorr_ql = 1; ///< of reactive loads
    double pkorr_pg = 1; ///< of active generations
    double pkorr_qg = 1; ///< of reactive generations

    // Losses of the period that no power flow gives, added to the totals, thousand kWh.
    double pwp_lin = 0;  ///< load losses of lines in regimes not calculated
    double pwp_tran = 0; ///< load losses of transformers in regimes not calculated
    double pwp_xx = 0;   ///< no-load losses in regimes not calculated
    double pwp_kor = 0;  ///< corona losses
    double pwp_kor1 = 0; ///< the uncertainty of the corona losses

    bool p_izol = false; ///< leave out the insulation losses of cables (`print_s`)
    int praion = 4;      ///< weather region of the corona calculation (`nrn`)
    QString pcenergo;    ///< name of the object, for titles (`name_exp`)
};

/// What the last calculation left, and the choices that last for one run of the program.
struct Calculation {
    LossMethod pnom_ras = LossMethod::AverageLoads; ///< the current method
    FlowOutcome kon = FlowOutcome::Done;            ///< how the last power flow ended
    bool perr = false;                              ///< the power flow logs its progress in detail
    bool ras_kor = false;                           ///< loss methods include corona losses
    bool clear_tab = false;                         ///< variant runs drop the earlier results
    double time1 = 1;                               ///< hours between two telemetry sets
    bool pfromw = true;  ///< the hourly method takes the loads from the node energies
    int n_tipgr = 1;     ///< typical graph from which telemetry sets are filled
    double p_maxs = 100; ///< the load that is that graph's maximum, MW
};

/// The network that is being worked on.
struct Scheme {
    QString utable;     ///< path of the node file of the data set loaded last
    bool pmodfy = true; ///< the editors may not change the scheme

    /// `utable` as captions, reports and workbooks show it: with the system's own separators.
    QString shownPath() const { return tiz::shownPath(utable.trimmed()); }
};

/// What the windows over nodes and branches share.
struct Browsing {
    bool p_indx = true; ///< the next click on a heading sorts in ascending order
    RowId pvrec = 1;    ///< the branch that the user touched last
    int nom1 = 0;       ///< sought node
    int nom2 = 0;       ///< sought start of a branch
    int nom3 = 0;       ///< sought end of a branch
    QString nazvuv;     ///< sought part of a name
};

/// Everything that outlives one action of `tizoc`. There is one, and it is passed by reference.
struct Context {
    Context(Folder& workingFolder, User& programUser)
        : folder(workingFolder), user(programUser), tables(workingFolder) {}

    Folder& folder;
    User& user;
    std::unique_ptr<RunWindow> runWindow = std::make_unique<RunWindow>();
    Tables tables;

    Period period;
    Options options;
    Calculation calculation;
    Scheme scheme;
    Browsing browsing;

    /// Closes the windows that work on a table, before all its rows are replaced.
    std::function<void(const TableBase&)> closeWindowsOf = [](const TableBase&) {};
    /// Tells an open diagram that all nodes and branches have been replaced.
    std::function<void()> networkReplaced = [] {};
};

} // namespace tiz::tizoc
