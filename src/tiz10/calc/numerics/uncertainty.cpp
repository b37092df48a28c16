/*
 * Estimates how uncertain the calculated losses are when the node loads are only roughly known.
 * `loadSpreadUncertainty` weighs each node's load variance by its effect on line losses, using
 * path moments built from the solved flow. `relativeUncertainty` combines a load spread with the
 * method's own variance, separately for lines and transformers.
 */
#include "tiz10/calc/numerics/uncertainty.h"

#include <cmath>
#include <vector>

namespace tiz::tiz10 {
namespace {

constexpr ByLoadClass loadVariance{{0.0001, 0.0156, 0.0625}}; // 1 %, 12.5 % and 25 %, squared
constexpr double transformerSensitivity = 0.185; // variance of transformer losses per that of lines

/// m(i) of every node: the sum, over the lines of its path, of resistance times the load behind.
std::vector<double> pathMoments(const FeederModel& model, const FeederFlow& flow) {
    const auto& nodes = model.nodes();
    std::vector<double> behind(nodes.size());
    // Children come later in the list, so `behind[i]` is complete when it is passed to the parent.
    for (std::size_t i = nodes.size(); i-- > model.tree().firstFed();) {
        behind[i] += flow.nodes[i].load.real();
        behind[nodes[i].parent] += behind[i];
    }
    std::vector<double> moments(nodes.size());
    // Lines of 2 and 1 ohm in series, with loads of 100 and 50 at their ends, give moments of 300
    // and 350. A transformer passes on its parent's moment unchanged.
    for (std::size_t i = model.tree().firstFed(); i < nodes.size(); ++i) {
        const Branch& branch = nodes[i].branch;
        moments[i] =
            moments[nodes[i].parent] + (branch.transformer ? 0 : branch.impedance.real() * behind[i]);
    }
    return moments;
}

} // namespace

double loadSpreadUncertainty(const FeederModel& model, const FeederFlow& flow) {
    const std::vector<double> moments = pathMoments(model, flow);
    const double totalLoad = flow.totalLoad().real();
    double totalMoment = 0;
    for (std::size_t i = 0; i < moments.size(); ++i)
        totalMoment += moments[i] * flow.nodes[i].load.real();
    // Guards the division below; without load or line resistance there is no spread.
    if (totalMoment <= 0 || totalLoad <= 0)
        return 0;

    double variance = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        // In that example the sensitivities are −250000 and 250000. They sum to zero, so only a
        // shift of load between nodes counts, not a common scaling.
        const double sensitivity = (moments[i] * totalLoad - totalMoment) * flow.nodes[i].load.real();
        variance += square(sensitivity) * loadVariance[model.loadAt(model.nodes()[i]).loadClass];
    }
    return 2 / (totalMoment * totalLoad) * std::sqrt(variance);
}

RelativeUncertainty relativeUncertainty(MethodUncertainty method, double loadSpread, double lineResistance,
                                        double transformerResistance) {
    double spreadVariance = 0;
    // Resistances of 3 and 1 give a line share of 0.75 and a weight of 0.5625 + 0.185 · 0.0625 ≈
    // 0.574. With no resistance at all, only the method's variance remains.
    if (const double resistance = lineResistance + transformerResistance; resistance > 0) {
        const double lineShare = lineResistance / resistance;
        spreadVariance =
            square(2 * loadSpread) * (square(lineShare) + transformerSensitivity * square(1 - lineShare));
    }
    return {.lines = std::sqrt(method.loadVariance + spreadVariance),
            .transformers = std::sqrt(method.loadVariance + transformerSensitivity * spreadVariance),
            .noLoad = method.noLoad};
}

} // namespace tiz::tiz10
