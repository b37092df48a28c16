/*
 * Copies the settings record into the period, options and preferences of the context, going
 * through a corrected copy of the row.
 */
#include "tiz10/core/settings.h"

#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

constexpr int usualListRows = 12;

// Month 0 or 14 becomes 1 while 13, the whole year, stays; a list length of 0 becomes 12.
Settings repaired(Settings settings) {
    settings.nom_god = std::max(settings.nom_god, min_god);
    if (settings.mec_top < 1 || settings.mec_top > wholeYear)
        settings.mec_top = 1;
    for (int* rows : {&settings.nkatl, &settings.nkatt})
        if (*rows == 0)
            *rows = usualListRows;
    return settings;
}

} // namespace

void readSettings(Context& context) {
    Table<Settings>& table = context.tables.comm_inf;
    const Settings settings = repaired(table[settingsRecord]);
    // The row is edited only when the repair changed something, so sound settings cause no write.
    if (!equalRows(settings, table[settingsRecord]))
        table.edit(settingsRecord) = settings;

    context.period = {.pm_top = settings.mec_top, .pnom_god = settings.nom_god};

    Options& options = context.options;
    options.pk_free = settings.k_free;
    options.pt_sr = settings.t_sr;
    options.pigr = settings.grafik;
    options.p_izol = settings.kprint;
    options.p_ann = settings.k_ann;
    options.pk_pn = settings.k_pn;
    options.pk_px = settings.k_px;
    options.pcenergo = settings.name_exp;

    context.preferences.p_katl = settings.nkatl;
    context.preferences.p_katt = settings.nkatt;
}

// With the default of 77, a mean temperature of exactly 77 gives true and 76.5 gives false.
bool inServiceMode(const Settings& settings) {
    return settings.t_sr == settings.t_service;
}

} // namespace tiz::tiz10
