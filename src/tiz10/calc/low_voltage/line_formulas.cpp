#include "tiz10/calc/low_voltage/line_formulas.h"

#include "shared/conductors.h"
#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/numerics/phasor.h"

#include <algorithm>
#include <cmath>

namespace tiz::tiz10 {
namespace {

// What a kilometre of branches counts for, beside one of the main line.
constexpr double threePhaseBranchWeight = 0.44;
constexpr double singlePhaseBranchWeight = 0.22;
constexpr double branchWeightInDrop = 0.333;

constexpr double amperesPerDailyEnergy = 63.38; // 1000 / (24 · 1.73 · 0.38), for thousand kWh a day
constexpr double resistivity = 32;              // of aluminium, ohm·mm²/km
constexpr double overheadReactance = 0.4;       // ohm/km
constexpr double densityWithoutGraph = 50;      // A/mm², stands out as impossible

bool is220Volts(const Line04& line) {
    return line.tip_lin == LineKind::Overhead220 || line.tip_lin == LineKind::Cable220;
}

/// Allows for loads that are spread along the line and unevenly among the phases.
double householdFactor(double share) {
    return (7.78 - 2.67 * share - 1.48 * square(share)) * (1.25 + 0.14 * share);
}

/// The highest current density that a group of lines can be believed to carry, A/mm².
double credibleDensity(int lineCount) {
    return 4 + 1 / std::sqrt(lineCount);
}

/// Voltage drop per MW·km, %.
double dropPerMoment(const Line04& line) {
    if (!isOverhead(line) && !isCable(line))
        return 1;
    const double voltage = is220Volts(line) ? 0.22 : nominalLowVoltage;
    return percent(resistivity / line.f_faz + (isOverhead(line) ? overheadReactance * line.tg : 0),
                   square(voltage));
}

/// For a line at 380 V whose current density is credible, the voltage loss apart.
LineLosses plainEstimate(const Line04& line, double days, double heating) {
    const double carried = line.w_ras * (line.d_n > 1 ? 1 : 1 - line.d_n) / line.kol_vo;
    const double perKilometre = householdFactor(line.d_rasp) * squaredFormFactor(line.k_zap) *
                                (1 + square(line.tg)) * square(carried) / line.f_faz / days * heating;
    const double threePhaseLength = line.dlina + threePhaseBranchWeight * line.dlina3f;

    const double peakLoad = std::abs(carried) / (days * hoursPerDay) / line.k_zap;
    const double dropLength = (line.dlina + branchWeightInDrop * (line.dlina1f + line.dlina3f)) / line.kol_vo;
    const double loadSpread = (1 - 0.5 * line.d_rasp) * (1.1 - 0.2 / line.kol_vo);

    return {.energy = perKilometre * (threePhaseLength + singlePhaseBranchWeight * line.dlina1f),
            .threePhaseEnergy = perKilometre * threePhaseLength,
            .density = std::abs(line.w_ras) / line.kol_vo / days * amperesPerDailyEnergy *
                       apparentPerActive(line.tg) / line.f_faz,
            .voltageLoss = peakLoad * dropLength * loadSpread * heating * dropPerMoment(line)};
}

/// How much the unequal loading of the phases raises the losses.
double unbalanceFactor(const Line04& line) {
    const double total = line.ia + line.ib + line.ic;
    if (total <= 0)
        return line.rnf > 1.5 ? 1.2 : 1.13;
    const double unevenness = 3 * (square(line.ia) + square(line.ib) + square(line.ic)) / square(total);
    return unevenness * (1 + 1.5 * line.rnf) - 1.5 * line.rnf;
}

} // namespace

LineLosses generalisedLosses(const Line04& line, double days, double temperature) {
    if (line.f_faz <= 0 || days <= 0 || line.kol_vo <= 0 || line.d_rasp > 1)
        return {};
    LineLosses losses = line.k_zap > 0 ? plainEstimate(line, days, resistanceFactor(temperature))
                                       : LineLosses{.density = densityWithoutGraph};

    // What is above the credible current is taken for an error in the data.
    const double credible = credibleDensity(line.kol_vo);
    const auto credibleShare = [&] { return losses.density > credible ? credible / losses.density : 1; };
    losses.voltageLoss = std::min(100.0, losses.voltageLoss * credibleShare());
    if (is220Volts(line))
        losses.density *= rootOfThree;
    const double scale = (is220Volts(line) ? 3 : 1) * square(credibleShare());

    losses.energy *= scale;
    if (line.w_ras > 0)
        losses.energy = std::min(losses.energy, line.w_ras);
    losses.threePhaseEnergy = std::min(losses.threePhaseEnergy * scale, losses.energy);
    return losses;
}

LineLosses voltageDropLosses(const Line04& line) {
    constexpr double lossPerDrop = 0.7; // per cent of energy lost for each per cent of voltage
    const double energy =
        std::abs(line.w_ras) * lossPerDrop * line.d_u / 100 * unbalanceFactor(line) * line.k_zap;
    const double meanCurrent = std::max(0.0, line.ia + line.ib + line.ic) / 3;
    return {energy, energy, shareOf(meanCurrent, line.f_faz), line.d_u};
}

} // namespace tiz::tiz10
