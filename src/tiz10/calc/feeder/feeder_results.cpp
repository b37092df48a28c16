/*
 * Turns the sums of a load flow into the fields of the feeder's row, and hands the 0.4 kV lines
 * what they need from the network above them. Energies arrive with the load correction and are
 * stored without it. The lines are calculated from the tables, so their voltages and factors are
 * written there first.
 */
#include "tiz10/calc/feeder/feeder_results.h"

#include "platform/base/text.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/calc/sections.h"
#include "tiz10/calc/totals/combining.h"

#include <unordered_map>

namespace tiz::tiz10 {
namespace {

/// `substation` is the section that ends at the line's node, if there is one.
void takeBusVoltages(Line04& line, const FeederSection* substation) {
    constexpr double highestLowVoltage = 1; // kV; above it the node is no substation
    // Without a section, or with one above 1 kV, the line gets the nominal voltage and so a
    // deviation of 0.
    const bool known = substation && substation->u_rab <= highestLowVoltage;
    const double atMaximum = known ? substation->u_rab : nominalLowVoltage;
    const double atMinimum = known ? substation->u_rmn : nominalLowVoltage;
    line.d_uf = percent(atMaximum - nominalLowVoltage, nominalLowVoltage);
    // From kV between phases to volts of one phase: 0.4 kV becomes about 231 V.
    line.umx = atMaximum * kilo / rootOfThree;
    line.umn = atMinimum * kilo / rootOfThree;
}

} // namespace

void noteEnergyLosses(FeederCase& feederCase, const PreparedFeeder& prepared, const OwnEnergyLosses& losses,
                      MethodUncertainty method, double loadSpread) {
    Feeder& feeder = feederCase.feeder;
    const RelativeUncertainty relative = relativeUncertainty(method, loadSpread, feeder.re_lin, feeder.re_tr);
    feeder.dwp_suml = losses.lines;
    feeder.dwp_sumt = losses.transformers;
    feeder.dwp_sum = losses.lines + losses.transformers;
    feeder.dwp_sumxx = losses.noLoad;
    feeder.dw_izol = prepared.model.ownInsulation() / kilo * feederCase.hours();
    // The fields ending in 1 hold absolute uncertainties: losses of 20 at a relative 0.1 give 2.
    feeder.dwp_suml1 = losses.lines * relative.lines;
    feeder.dwp_sumt1 = losses.transformers * relative.transformers;
    feeder.dwp_sumxx1 = losses.noLoad * relative.noLoad;
    completeSums(feeder);
    feeder.pogr_wp = loadSpread;
    feeder.w_stor = prepared.w_stor;
    feeder.tg_fid = feederCase.tangent;
}

void notePowerLosses(FeederCase& feederCase, const FeederModel& model, const LossSums& losses,
                     double loadScale) {
    const Options& options = feederCase.run.options;
    Feeder& feeder = feederCase.feeder;
    feeder.dp_suml = losses.ownLines * kilo * options.pk_pn * loadScale;
    feeder.dp_sumt = losses.ownTransformers * kilo * options.pk_pn * loadScale;
    // Insulation losses are added outside the `pk_px` factor, as in the energies.
    feeder.dp_sumx = losses.ownNoLoad * kilo * options.pk_px + model.ownInsulation();
}

double headLoad(const FeederCase& feederCase, const FeederFlow& flow) {
    return (flow.totalLoad().real() + flow.losses.ownTotal()) * kilo * apparentPerActive(feederCase.tangent);
}

double ratingStepBelow(double ratingRatio) {
    // The steps must descend, since the first one reached is returned: 5 gives 4. Anything below
    // 1.6 gives 1, even a ratio under 1.
    for (const double step : {10.0, 6.3, 4.0, 2.5, 1.6}) {
        if (ratingRatio >= step)
            return step;
    }
    return 1;
}

void noteDerivedSupply(FeederCase& feederCase, double energy) {
    feederCase.feeder.enerp = feederCase.run.options.entered(energy);
}

void noteLowVoltageSupply(FeederCase& feederCase, double energy) {
    const Options& options = feederCase.run.options;
    // Compared in corrected form and written only on a difference, because removing the correction
    // again could alter the last digits of an entered value.
    if (double& entered = feederCase.feeder.ener04; options.corrected(entered) != energy)
        entered = options.entered(energy);
}

double energyLeft(double energy, double taken) {
    constexpr double noise = 1e-9; // thousand kWh
    return energy - taken > noise ? energy - taken : 0;
}

void logLowVoltageExcess(FeederCase& feederCase, double lowVoltageSupply, double supply) {
    feederCase.log << " ** Энергия отпущенная в сеть 0.4кВ = " + formatFixed(lowVoltageSupply, 10) +
                          " превышает отпуск в фидер = " + formatFixed(supply, 10);
}

void checkVoltageLoss(FeederCase& feederCase) {
    if (feederCase.feeder.d_u > largestPlausibleDrop)
        feederCase.log << "**** Потери напряжения достигают " + formatFixed(feederCase.feeder.d_u, 2) +
                              " %. Проверьте информацию о нагрузках";
}

bool calculateLines(FeederCase& feederCase, const RadialTree& tree,
                    const std::function<double(double)>& minimumLoad) {
    const CentreCase& run = feederCase.run;
    Table<Line04>& lines = run.context.tables.fid04;
    const RowIds ids = lines.under(feederCase.feeder.feederKey());
    if (ids.empty())
        return false;

    // The pointers lead into `sections`, which must not be resized while the map is in use.
    std::unordered_map<int, const FeederSection*> byFarEnd;
    // If several sections end at one node, the first one stays.
    for (const FeederSection& section : feederCase.sections)
        byFarEnd.try_emplace(tree.alongFlow(endsOfSection(section)).to, &section);
    for (const RowId id : ids) {
        Line04& line = lines.edit(id);
        // A node that no section ends at yields a null pointer here, which means nominal voltages.
        takeBusVoltages(line, byFarEnd[line.nyzlk]);
        line.k_min = minimumLoad(line.k_min);
    }
    // Comes after the loop, so that all lines already have their voltages and minimum-load
    // factors.
    fid04(run.context, feederCase.feeder, {run.wires, run.kol_day, feederCase.feeder.ras_doli},
          feederCase.log);
    return true;
}

} // namespace tiz::tiz10
