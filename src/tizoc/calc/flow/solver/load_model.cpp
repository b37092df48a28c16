/*
 * Evaluates a node's load polynomial in x = U / Unom, and its derivative by U, in nested form.
 * Newton takes both from demand(), so power and slope must be changed together; the results need
 * the power alone, through reported().
 */
#include "tizoc/calc/flow/solver/load_model.h"

namespace tiz::tizoc::flow {

LoadModel::Demand LoadModel::demand(const Bus& bus) const {
    if (bus.characteristic == 0)
        return {bus.load, {}};
    if (bus.characteristic > lastQuadratic)
        return quartic(bus);
    Demand demand = quadratic(bus);
    // The slope may keep its Q part, since a held magnitude has no U column in the Jacobian.
    if (!bus.magnitudeIsFree())
        demand.power.imag(bus.load.imag());
    return demand;
}

Complex LoadModel::reported(const Bus& bus) const {
    const bool followsVoltage = bus.characteristic > 0 && bus.characteristic <= lastQuadratic;
    return followsVoltage ? quadratic(bus).power : bus.load;
}

LoadModel::Demand LoadModel::quadratic(const Bus& bus) const {
    const auto [a0, a1, a2, b0, b1, b2] = table_[bus.characteristic - 1];
    const double x = bus.voltage.u / bus.unom;
    const double p0 = bus.load.real();
    const double q0 = bus.load.imag();
    // With P0 = 100, a = (0.5, 0, 0.5), U = 121 and Unom = 110, x is 1.1, P is 110.5 and its slope
    // 110 / 110 = 1.
    return {.power = {p0 * (a0 + x * (a1 + x * a2)), q0 * (b0 + x * (b1 + x * b2))},
            .slope = Complex(p0 * (a1 + 2 * a2 * x), q0 * (b1 + 2 * b2 * x)) / bus.unom};
}

LoadModel::Demand LoadModel::quartic(const Bus& bus) const {
    const Coefficients& c = table_[bus.characteristic - 1];
    const double x = bus.voltage.u / bus.unom;
    const double p0 = bus.load.real();
    return {.power = {p0 * (c.a0 + x * (c.a1 + x * (c.a2 + x * (c.b0 + x * c.b1)))), bus.load.imag()},
            .slope = p0 * (c.a1 + x * (2 * c.a2 + x * (3 * c.b0 + x * 4 * c.b1))) / bus.unom};
}

} // namespace tiz::tizoc::flow
