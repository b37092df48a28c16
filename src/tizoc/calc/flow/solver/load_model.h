#pragma once

#include "tizoc/calc/flow/solver/circuit.h"

#include <array>

namespace tiz::tizoc::flow {

/// The static load characteristics: how the load of a node depends on x = U / Unom.
///
///     0        constant power
///     1..10    P = P0 (a0 + a1 x + a2 x^2),  Q = Q0 (b0 + b1 x + b2 x^2)
///     11..20   P = P0 (a0 + a1 x + a2 x^2 + b0 x^3 + b1 x^4) with P0 entered in kW,  Q = Q0
class LoadModel {
public:
    static constexpr int lastQuadratic = 10;
    static constexpr int count = 20;

    /// A characteristic that was never set is all zeros, and so is the load that follows it.
    struct Coefficients {
        double a0 = 0, a1 = 0, a2 = 0, b0 = 0, b1 = 0, b2 = 0;
    };

    /// A load and its derivative by U.
    struct Demand {
        Complex power;
        Complex slope;
    };

    /// Sets characteristic 1..20.
    void set(int characteristic, const Coefficients& coefficients) {
        table_.at(characteristic - 1) = coefficients;
    }

    /// The load in the equations. Where the voltage is held, Q does not follow it.
    Demand demand(const Bus& bus) const;
    /// The load in the results: Q follows the voltage at every node, and characteristics 11..20 give P0.
    Complex reported(const Bus& bus) const;

private:
    Demand quadratic(const Bus& bus) const;
    Demand quartic(const Bus& bus) const;

    std::array<Coefficients, count> table_;
};

} // namespace tiz::tizoc::flow
