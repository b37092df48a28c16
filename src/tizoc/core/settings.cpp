/*
 * Brings the settings record within its limits and spreads it over the context as the period and
 * the calculation options. The limits come first, so the table, the period and the options all
 * hold the same corrected values.
 */
#include "tizoc/core/settings.h"

#include "tizoc/core/context.h"

#include <algorithm>

namespace tiz::tizoc {

namespace {

constexpr double lowestFillFactor = 0.1;
constexpr int fewestIterations = 5;
constexpr double narrowestReactiveRange = 25; // Mvar

// Works on a copy, which lets the caller compare the result with the stored row. A fill factor of
// 1.3 becomes 1, and 3 iterations become 5.
Settings corrected(Settings settings) {
    settings.nom_god = std::max(settings.nom_god, min_god);
    // A month out of range falls back to January instead of the nearest limit: both 0 and 14 give
    // 1.
    if (settings.mec_top < 1 || settings.mec_top > wholeYear)
        settings.mec_top = 1;
    settings.kzgr = std::clamp(settings.kzgr, lowestFillFactor, 1.0);
    settings.iter_ur = std::max(settings.iter_ur, fewestIterations);
    return settings;
}

// Designated initialisers must keep the order in which `Options` declares its fields.
Options optionsOf(const Settings& settings) {
    return {.pkzgr = settings.kzgr,
            .pk_free = settings.k_free,
            .pt_sr = settings.t_sr,
            .ptg = settings.tg,
            .pmax_neb = settings.max_neb,
            .pmax_qreg = settings.max_qreg,
            .piter_ur = settings.iter_ur,
            .ppriz_bu = settings.priz_bu,
            .pcle_uzl = settings.cle_uzl,
            .pkorr_pl = settings.korr_pl,
            .pkorr_ql = settings.korr_ql,
            .pkorr_pg = settings.korr_pg,
            .pkorr_qg = settings.korr_qg,
            .pwp_lin = settings.wp_lin,
            .pwp_tran = settings.wp_tran,
            .pwp_xx = settings.wp_xx,
            .pwp_kor = settings.wp_kor,
            .pwp_kor1 = settings.wp_kor1,
            .p_izol = settings.print_s,
            .praion = settings.nrn,
            .pcenergo = settings.name_exp};
}

} // namespace

// Must run again after the settings record changes, since period and options are filled from it
// only here.
void applySettings(Context& context) {
    Table<Settings>& comm_inf = context.tables.comm_inf;
    const Settings settings = corrected(comm_inf[settingsRecord]);
    // A record already within its limits is not edited.
    if (settings != comm_inf[settingsRecord])
        comm_inf.edit(settingsRecord) = settings;

    Period& period = context.period;
    period.pmec_top = settings.mec_top;
    period.pnom_god = settings.nom_god;
    // The month was limited above, so `tmec` and `periodText` get 1..12 or `wholeYear`.
    period.pkol_day = tmec(settings.mec_top, settings.nom_god);
    period.pname_mec = periodText(settings.mec_top, settings.nom_god) + " г.";
    context.options = optionsOf(settings);
}

// Kept apart from `corrected`, so `applySettings` passes on a smaller range as it stands; here 10
// becomes 25 and 40 stays.
void correctReactiveRange(Settings& settings) {
    settings.max_qreg = std::max(settings.max_qreg, narrowestReactiveRange);
}

} // namespace tiz::tizoc
