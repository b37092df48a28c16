#include "tizoc/results/branch_duty.h"

#include "platform/base/numbers.h"
#include "platform/base/units.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/voltage_classes.h"

#include <cmath>

namespace tiz::tizoc {
namespace {

constexpr double fullCurrentDensity = 2.5; ///< A/mm²
constexpr double shortCircuitLosses = 5;   ///< of a typical transformer, W for each kVA of its rating

double signedFlow(double forward, double reverse) {
    return reverse > std::abs(forward) ? -reverse : forward;
}

double activeFlow(const Branch& branch) {
    return signedFlow(branch.potok_p, branch.potok_pm);
}

double reactiveFlow(const Branch& branch) {
    return signedFlow(branch.potok_q, branch.potok_qm);
}

/// In kVA. One that is not entered follows from the resistance, since R = ΔP·U² / S².
double ratingOf(const Branch& transformer) {
    if (transformer.s_prov > 0)
        return transformer.s_prov;
    const double kV = classVoltage(transformer.unom);
    return transformer.r_vet > 0 && kV > 0 ? shortCircuitLosses * square(kV) / transformer.r_vet : 0;
}

} // namespace

double loadingOf(const Branch& branch) {
    if (branch.isTransformer())
        return ratio(std::hypot(activeFlow(branch), reactiveFlow(branch)) * kilo, ratingOf(branch));
    return branch.s_prov > 0 ? branch.tok / branch.s_prov / fullCurrentDensity : 0;
}

double voltageDropOf(const Branch& branch) {
    const double kV = classVoltage(branch.unom);
    const double drop = activeFlow(branch) * branch.r_vet + reactiveFlow(branch) * branch.x_vet;
    return kV > 0 ? percent(std::abs(drop), square(kV)) : 0;
}

} // namespace tiz::tizoc
