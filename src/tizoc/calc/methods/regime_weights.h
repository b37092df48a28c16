#pragma once

namespace tiz::tizoc {

/// How the powers of one regime become energies: the hours for which each kind of power counts and the
/// relative uncertainty of each kind of loss. The loss methods differ in their regimes and in these weights.
struct RegimeWeights {
    double tx = 0;  ///< equivalent hours of the load losses
    double bt = 0;  ///< duration of the regime, h: no-load, insulation and corona losses, carried energies
    double tp = 0;  ///< hours of the consumption, delivery and supply sums
    double dxl = 0; ///< relative uncertainty of the load losses in lines
    double dxt = 0; ///< relative uncertainty of the load losses in transformers
    double xx = 0;  ///< relative uncertainty of the no-load losses
};

/// A regime at maximum loads whose hours of maximum losses are estimated from the fill factor `kz` of the
/// load graph: τ = kz·(0.333 + 0.667·kz). Consumption counts for all `hours`.
RegimeWeights maximumLossWeights(double hours, double kz);

/// A regime at maximum loads with a known relative `tau`; `tday` is the month coefficient TDAY.
RegimeWeights exactTauWeights(double hours, double tau, double tday);

/// A regime at mean loads whose squared form factor is estimated from the fill factor `kz`:
/// kf² = 0.333/kz + 0.667.
RegimeWeights averageLoadWeights(double hours, double kz);

/// A regime at mean loads with a known squared form factor of the day; `vday` is the month coefficient VDAY.
RegimeWeights exactFormFactorWeights(double hours, double squaredFormFactor, double vday);

/// A regime at mean loads whose squared form factor was measured over the regime's own telemetry sets, so
/// that no month coefficient applies. A factor below 1 counts as 1.
RegimeWeights measuredFormFactorWeights(double hours, double squaredFormFactor);

/// One hour of the design day, which recurs on each of the period's `days`.
RegimeWeights designHourWeights(int days, double vday);

/// One telemetry set, which stands for the `hours` until the next one.
RegimeWeights telemetrySetWeights(double hours);

} // namespace tiz::tizoc
