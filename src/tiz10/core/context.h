#pragma once

#include "platform/base/user.h"
#include "platform/tables/folder.h"
#include "tiz10/core/calendar.h"
#include "tiz10/core/object_path.h"
#include "tiz10/core/tables.h"

namespace tiz::tiz10 {

/// The most sections that one scheme may hold.
constexpr int kol_uzl = 450;

/// The calculation period of the settings.
struct Period {
    int pm_top = 1;         ///< month, or `wholeYear`
    int pnom_god = min_god; ///< year

    int days() const { return tmec(pm_top, pnom_god); }
};

/// The non-standard period last entered. It ends in the year of the settings.
struct CustomPeriod {
    int pday1 = 1, pmec1 = 1, pgod1 = min_god; ///< day, month and year of the first day
    int pday2 = 30, pmec2 = 1;                 ///< day and month of the last day

    bool operator==(const CustomPeriod&) const = default;
};

struct Options {
    // Taken from the settings record by `readSettings`.
    double pk_free = 1;                ///< consumption of a day off over that of a working day
    double pt_sr = 20;                 ///< mean air temperature, °C
    int pigr = GraphKind::ActivePower; ///< what the load graphs show
    bool p_izol = false;               ///< leave out the insulation losses of cables
    bool p_ann = false;                ///< print warnings
    double pk_pn = 1, pk_px = 1;       ///< correction of load and of no-load losses
    QString pcenergo;                  ///< name of the organisation, for titles

    // Held in memory only.
    double pk_nagr = 1;   ///< correction of all loads
    bool pr_bal = false;  ///< disregard who owns the elements
    bool p_tranz = false; ///< calculate without transit flows
    bool p_srdu = false;  ///< voltage losses by the mean regime
    bool pvel = true;     ///< 0.4 kV loss percentages refer to the supply into 0.4 kV, not into the network
    bool p_fid = true;    ///< district reports list the feeders

    /// What an entered energy counts for: the supply of a feeder, of its 0.4 kV network or of the centre's
    /// subscribers, or an energy load. Every calculation, report, workbook and archive takes corrected
    /// figures; the tables keep the entered ones.
    double corrected(double entered) const { return entered * pk_nagr; }
    /// The entered energy that a corrected one stands for.
    double entered(double corrected) const { return pk_nagr > 0 ? corrected / pk_nagr : corrected; }
};

/// What the windows remember from one opening to the next.
struct Preferences {
    bool p_show04 = true;         ///< the navigator shows the 0.4 kV lines
    bool p_indx = true;           ///< the next sort of a catalogue ascends
    int pplus = 1000;             ///< shift of the node numbers of a scheme that is added to a feeder
    int p_katl = 12, p_katt = 12; ///< rows of the drop-down lists of wires and transformers
    QString pmarkp = "AC- 70", pmarka = "TM- 400";  ///< marks for new wires and transformers of the diagram
    QString namelin = "AC- 70", nametr = "TM- 400"; ///< marks last chosen in the section editor
    int pnuzl1 = 0, pnuzl2 = 0; ///< nodes last searched for in the section editors and the node list
    // What the district's bulk entry offers for all 0.4 kV lines.
    double pdr_r = 0.5;              ///< share of household consumption
    double pkz_r = 0.5, pkm_r = 0.3; ///< fill factor and minimum-load factor
    double ptg_r = 0.6;              ///< tan φ
};

/// Everything that the program knows: the tables of its folder, its user, and the state that outlives an
/// action.
struct Context {
    Context(Folder& workingFolder, User& programUser)
        : folder(workingFolder), user(programUser), tables(workingFolder) {}

    Folder& folder;
    User& user;
    Tables tables;

    ObjectPath current; ///< the object last entered in the navigator
    Period period;
    CustomPeriod customPeriod;
    Options options;
    Preferences preferences;
    QString lcname; ///< the feeder or 0.4 kV line being calculated, which the error handler names
};

} // namespace tiz::tiz10
