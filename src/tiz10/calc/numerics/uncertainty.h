#pragma once

#include "tiz10/calc/numerics/radial_sweep.h"

namespace tiz::tiz10 {

constexpr double insulationUncertainty = 0.1; ///< relative, of the insulation losses of cables

/// Relative standard uncertainty of the line losses that comes from not knowing how a fixed total
/// load is spread over the substations.
///
/// With R(i,l) the line resistance that the paths of loads i and l share, m(i) = Σ R(i,l)·P(l),
/// a = Σ m(i)·P(i), b = Σ P(i) and σ the uncertainty of a load's class, it is
///
///     2 / (a·b) · √ Σ (m(i)·b − a)² · P(i)² · σ(i)²
double loadSpreadUncertainty(const FeederModel& model, const FeederFlow& flow);

/// What a calculation method contributes to the uncertainty, whatever the feeder.
struct MethodUncertainty {
    double loadVariance = 0; ///< squared relative uncertainty of the load losses
    double noLoad = 0;       ///< relative uncertainty of the no-load losses
};

/// Relative uncertainties of a feeder's energy losses.
struct RelativeUncertainty {
    double lines = 0;
    double transformers = 0;
    double noLoad = 0;
};

/// Joins the method's uncertainty with that of the load spread, which weighs the more the larger
/// the lines' part of the feeder's equivalent resistance (both in ohm) is.
RelativeUncertainty relativeUncertainty(MethodUncertainty method, double loadSpread, double lineResistance,
                                        double transformerResistance);

} // namespace tiz::tiz10
