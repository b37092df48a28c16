#pragma once

namespace tiz {

/// Resistance of a wire at the given air temperature, °C, relative to the value that the tables hold.
constexpr double resistanceFactor(double temperature) {
    constexpr double perDegree = 0.004;
    constexpr double catalogueTemperature = 20;
    return 1 + perDegree * (temperature - catalogueTemperature);
}

} // namespace tiz
