/*
 * Builds the weights by which the powers of a regime count as energies. Methods at maximum loads
 * share one builder and methods at mean loads another; the public functions pass them a loss time
 * or squared form factor and the error of knowing it. Design hours and telemetry sets fill their
 * weights directly. Corrections touch only the load-loss hours `tx`, never the durations `bt` and
 * `tp`.
 */
#include "tizoc/calc/methods/regime_weights.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {
namespace {

// Correction factors of the load losses, one for each family of methods.
constexpr double maximumLossCorrection = 1.04;
constexpr double averageLoadCorrection = 1.03;
constexpr double designDayCorrection = 1.02;

// Independent components of the relative uncertainty; they add as squares.
constexpr double maximumLossError = 0.142;
constexpr double maximumLossLineError = 0.09;
constexpr double maximumLossTransformerError = 0.06;
constexpr double estimatedTauError = 0.158;
constexpr double averageLoadError = 0.108;
constexpr double estimatedFormFactorError = 0.038;
constexpr double noLoadError = 0.04;
constexpr double designDayError = 0.048;
constexpr double designDayNoLoadError = 0.02;
constexpr double telemetryError = 0.01;

/// The empirical squared form factor of a load graph that is known only by its fill factor.
double estimatedSquaredFormFactor(double kz) {
    // An even graph with `kz` 1 gives 1, and `kz` 0.5 gives 1.333. `kz` must not be 0.
    return 0.333 / kz + 0.667;
}

/// Relative uncertainty that comes from knowing a load graph only by its fill factor.
double graphShapeError(double kz) {
    // The flatter the graph, the smaller the error: 0.15 at `kz` 0.5 and 0.05 at `kz` 1.
    return 0.25 - 0.2 * kz;
}

RegimeWeights atMaximumLoads(double hours, double tau, double tauError) {
    return {.tx = tau * hours * maximumLossCorrection,
            .bt = hours,
            .tp = hours,
            .dxl = std::hypot(maximumLossError, tauError, maximumLossLineError),
            .dxt = std::hypot(maximumLossError, tauError, maximumLossTransformerError),
            .xx = noLoadError};
}

RegimeWeights atMeanLoads(double hours, double squaredFormFactor, double formFactorError) {
    const double error = std::hypot(averageLoadError, formFactorError);
    return {.tx = squaredFormFactor * hours * averageLoadCorrection,
            .bt = hours,
            .tp = hours,
            .dxl = error,
            .dxt = error,
            .xx = noLoadError};
}

} // namespace

RegimeWeights maximumLossWeights(double hours, double kz) {
    // For `kz` 0.5 this is 1.333 · 0.25, about 0.333, so 720 h count as some 240 h of maximum
    // losses before the correction.
    const double tau = estimatedSquaredFormFactor(kz) * kz * kz;
    return atMaximumLoads(hours, tau, std::hypot(graphShapeError(kz), estimatedTauError));
}

RegimeWeights exactTauWeights(double hours, double tau, double tday) {
    // `tau` is known here, so the error of estimating it is 0 and drops out of the root.
    return atMaximumLoads(hours, tau * tday, 0);
}

RegimeWeights averageLoadWeights(double hours, double kz) {
    return atMeanLoads(hours, estimatedSquaredFormFactor(kz),
                       std::hypot(graphShapeError(kz), estimatedFormFactorError));
}

RegimeWeights exactFormFactorWeights(double hours, double squaredFormFactor, double vday) {
    return atMeanLoads(hours, squaredFormFactor * vday, 0);
}

RegimeWeights measuredFormFactorWeights(double hours, double squaredFormFactor) {
    // A mean square cannot be less than the squared mean, so smaller values are raised to 1. That
    // also keeps the reciprocal, which stands in for the fill factor, at 1 or below: a factor of
    // 1.25 gives 0.8 and a shape error of 0.09.
    const double factor = std::max(squaredFormFactor, 1.0);
    return atMeanLoads(hours, factor, std::hypot(graphShapeError(1 / factor), estimatedFormFactorError));
}

RegimeWeights designHourWeights(int days, double vday) {
    // One hour on each day makes as many hours as days: 30 days give 30 h, and it takes 24 such
    // regimes to cover the 720 h.
    const double hours = days;
    return {.tx = hours * designDayCorrection * vday,
            .bt = hours,
            .tp = hours,
            .dxl = designDayError,
            .dxt = designDayError,
            .xx = designDayNoLoadError};
}

RegimeWeights telemetrySetWeights(double hours) {
    return {.tx = hours,
            .bt = hours,
            .tp = hours,
            .dxl = telemetryError,
            .dxt = telemetryError,
            .xx = telemetryError};
}

} // namespace tiz::tizoc
