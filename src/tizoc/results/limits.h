#pragma once

#include "platform/base/numbers.h"

namespace tiz::tizoc {

/// Whether a value lies above a limit by more than the noise of binary arithmetic, in which 0.8 is greater
/// than 0.7 + 0.1.
inline bool exceeds(double value, double limit) {
    constexpr int significantDecimals = 6;
    return roundTo(value - limit, significantDecimals) > 0;
}

} // namespace tiz::tizoc
