#pragma once

#include "tiz10/calc/feeder/feeder_method.h"
#include "tiz10/calc/numerics/uncertainty.h"

#include <functional>

/// The results of a feeder that both methods form alike.
namespace tiz::tiz10 {

/// Energy losses of the utility's own elements over the period, thousand kWh.
struct OwnEnergyLosses {
    double lines = 0, transformers = 0, noLoad = 0;
};

/// Notes the energy losses, with those of the cable insulation, and their uncertainties. `loadSpread` is the
/// relative uncertainty due to the distribution of the loads.
void noteEnergyLosses(FeederCase& feederCase, const PreparedFeeder& prepared, const OwnEnergyLosses& losses,
                      MethodUncertainty method, double loadSpread);

/// Notes the power losses at maximum load. `loadScale` turns the load losses of the flow into them.
void notePowerLosses(FeederCase& feederCase, const FeederModel& model, const LossSums& losses,
                     double loadScale);

/// Apparent power at the head of the feeder, kVA.
double headLoad(const FeederCase& feederCase, const FeederFlow& flow);

/// The ratio rounded down to the steps of transformer ratings, 1, 1.6, 2.5, 4, 6.3 and 10; at least 1.
double ratingStepBelow(double ratingRatio);

/// Notes a supply that the calculation has derived. It is stored without the load correction, like a metered
/// one.
void noteDerivedSupply(FeederCase& feederCase, double energy);

/// Notes the 0.4 kV supply that the calculation has decided, which includes the load correction. It is
/// stored without it, like a given one, so that the lines and the next run correct it once; a given one
/// stays exactly as it was entered.
void noteLowVoltageSupply(FeederCase& feederCase, double energy);

/// What is left of an energy for the 0.4 kV lines: never negative, and free of the noise of subtracting,
/// which would pass for a supply to which the lines' given energies must be cut.
double energyLeft(double energy, double taken);

/// Logs that the 0.4 kV supply is above that of the feeder.
void logLowVoltageExcess(FeederCase& feederCase, double lowVoltageSupply, double supply);

void checkVoltageLoss(FeederCase& feederCase);

/// Gives each 0.4 kV line the voltages of its substation and the minimum-load factor that `minimumLoad` makes
/// of its present one, then calculates the lines. Tells whether the feeder has any.
bool calculateLines(FeederCase& feederCase, const RadialTree& tree,
                    const std::function<double(double)>& minimumLoad);

} // namespace tiz::tiz10
