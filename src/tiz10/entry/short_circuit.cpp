#include "tiz10/entry/short_circuit.h"

#include "platform/base/numbers.h"

#include <array>
#include <cmath>

namespace tiz::tiz10 {
namespace {

struct Impedance {
    double r = 0, x = 0;
};

/// The typical equipment of one higher voltage.
struct HigherVoltage {
    double kilovolts;
    Impedance line;              ///< ohm/km
    Impedance transformerFactor; ///< on `unitTransformer`
};

/// In the order of the codes of `uvn`.
constexpr std::array<HigherVoltage, 3> higherVoltages{
    {{35, {0.46, 0.44}, {1, 1}}, {110, {0.27, 0.42}, {0.9, 0.9}}, {220, {0.13, 0.4}, {0.4, 0.6}}}};
/// While none is chosen, the line is left out.
constexpr HigherVoltage unknownVoltage{1, {0, 0}, {1, 1}};

constexpr Impedance source{0.01, 0.1};          ///< ohm
constexpr Impedance unitTransformer{0.7, 10};   ///< of 1 MVA, ohm
constexpr double unitTransformerVoltage = 10.5; ///< kV
constexpr double threeWindingFactor = 1.5;
constexpr double phaseOverLineVoltage = 0.573; ///< the method's own value, a little below 1/√3

const HigherVoltage& higherVoltageOf(const Centre& centre) {
    const bool chosen = centre.uvn >= 1 && centre.uvn <= std::ssize(higherVoltages);
    return chosen ? higherVoltages[centre.uvn - 1] : unknownVoltage;
}

/// The line and the transformers, referred to the centre's nominal voltage.
Impedance supplyPath(const Centre& centre) {
    const HigherVoltage& higher = higherVoltageOf(centre);
    const double lineScale = square(centre.unom / higher.kilovolts) * centre.dlgen;
    const bool threeWindings = centre.nsx == SupplyScheme::ThreeWinding && allowsThreeWindings(centre);
    const double transformerScale = square(centre.unom / unitTransformerVoltage) / centre.ssum_tr *
                                    (threeWindings ? threeWindingFactor : 1);
    return {higher.line.r * lineScale + unitTransformer.r * higher.transformerFactor.r * transformerScale,
            higher.line.x * lineScale + unitTransformer.x * higher.transformerFactor.x * transformerScale};
}

} // namespace

bool allowsThreeWindings(const Centre& centre) {
    return centre.uvn > 1;
}

bool estimateExternalNetwork(Centre& centre) {
    const bool atGenerator = centre.nsx == SupplyScheme::GeneratorVoltage;
    if (!atGenerator && centre.ssum_tr <= 0)
        return false;
    const Impedance path = atGenerator ? Impedance{} : supplyPath(centre);
    centre.r_vn = source.r + path.r;
    centre.x_vn = source.x + path.x;
    return true;
}

double busFaultCurrent(const Centre& centre) {
    return phaseOverLineVoltage * ratio(centre.unom, std::hypot(centre.r_vn, centre.x_vn));
}

} // namespace tiz::tiz10
