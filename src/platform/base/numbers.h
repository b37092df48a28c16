#pragma once

namespace tiz {

constexpr double square(double x) {
    return x * x;
}

/// The quotient, or 0 when there is nothing to divide by.
constexpr double ratio(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

constexpr double percent(double part, double whole) {
    return 100 * ratio(part, whole);
}

/// Rounds halves away from zero, as on paper: 1.005 gives 1.01 although its double lies just below.
double roundTo(double value, int decimals);

/// The nearest whole number; the nearest limit of `int` beyond them, and 0 for NaN.
int roundToInt(double value);

} // namespace tiz
