/*
 * Rounds doubles to decimals or to an int, with defined results for NaN and out-of-range values.
 */
#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tiz {

double roundTo(double value, int decimals) {
    constexpr double noFractionLeft = 1e14;
    constexpr double representationError = 4 * std::numeric_limits<double>::epsilon();
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The negated test also catches NaN and infinity.
    if (!(std::abs(scaled) < noFractionLeft))
        return value;
    // 1.005 * 100 gives 100.49999999999999; the nudge lifts it past 100.5, so 1.01 results.
    return std::round(scaled * (1 + representationError)) / scale + 0.0; // adding zero turns -0 into 0
}

int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
}

} // namespace tiz
