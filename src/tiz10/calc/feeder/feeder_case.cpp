/*
 * Gathers what a feeder's calculation works on: the constants and catalogues shared by a centre,
 * and copies of the feeder's row and sections. The methods change the copies, and the tables see
 * nothing of it until they are stored.
 */
#include "tiz10/calc/feeder/feeder_case.h"

#include "tiz10/calc/calculation_period.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

/// Cross-sections of cables, mm². A cable takes the first step that is not below it, or the last.
constexpr std::array kat_ss{10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240};

constexpr std::array<ClassConstants, 3> constantsByClass{{
    {6.3 / 0.4, 1.0, 0, 21, 0.9, {384, 466, 712, 795, 904, 1151, 1507, 1644, 1836, 2027, 2274}},
    {10.5 / 0.4, 1.2, 37, 11.5, 1.5, {904, 1014, 1507, 1863, 2055, 2356, 2712, 2960, 3210, 3510, 4560}},
    {21 / 0.4, 1.2, 30, 7, 3, {1800, 2100, 3230, 3620, 4170, 4720, 5260, 5620, 6170, 6690, 7670}},
}};

} // namespace

double ClassConstants::insulationLoss(double crossSection) const {
    // The search leaves out the last step, so a larger section falls on it: 100 mm² takes 120, and
    // 300 takes 240.
    const auto step = std::lower_bound(kat_ss.begin(), kat_ss.end() - 1, crossSection);
    return kat_iz.at(step - kat_ss.begin()) / hoursPerDay;
}

CentreCase::CentreCase(Context& programContext, const Centre& centreRow, int periodDays)
    : context(programContext), options(context.options), centre(centreRow), kol_day(periodDays),
      wires(wireCatalogue(context.tables.kat_lin)),
      transformers(transformerCatalogue(context.tables.kat_tran, voltageClass(centre.unom))),
      constants(constantsByClass.at(voltageClass(centre.unom) - VoltageClass::Kv6)),
      busVoltage(equivalentVoltage(centre.umax, centre.umin)),
      weeklyFactor(VDAY(context.period.pm_top, context.period.pnom_god, options.pk_free)) {}

// Members are initialised in the order of their declaration: the sections need their ids, and the
// last three need the feeder's row.
FeederCase::FeederCase(const CentreCase& centreCase, RowId feederId)
    : run(centreCase), id(feederId),
      sectionIds(run.context.tables.uch_fid.under(run.context.tables.fider[id].feederKey())),
      feeder(run.context.tables.fider[id]), sections(run.context.tables.uch_fid.rows(sectionIds)),
      tangent(feeder.ind_tg ? feeder.tg_fid : run.centre.tg_zp), days(run.kol_day - feeder.podkl),
      supply(feeder.kol_uch ? 0 : run.options.corrected(feeder.enerp)) {}

void FeederCase::store() const {
    Tables& tables = run.context.tables;
    tables.fider.edit(id) = feeder;
    // Relies on `sections` keeping the order and number of `sectionIds`.
    for (std::size_t i = 0; i < sections.size(); ++i)
        tables.uch_fid.edit(sectionIds[i]) = sections[i];
}

// With resistances of 2 in all, tan φ 0.5 and 10 kV the factor is 2 · 1.25 / 100 = 0.025, so 2 MW
// lose 0.1 MW.
double FeederCase::lossFactor() const {
    return (feeder.re_lin + feeder.re_tr) * (1 + square(tangent)) / square(run.busVoltage);
}

} // namespace tiz::tiz10
