#pragma once

#include <array>

namespace tiz::tiz10 {

/// Voltage add-on at the 0.4 kV side, %, for the tap positions 1 to 5 (+5 % to −5 %):
/// 100 · (0.4 / 0.38 / (1 + tap) − 1).
constexpr double du_tr(int position) {
    constexpr std::array addOns{0.25, 2.70, 5.26, 7.96, 10.80};
    return addOns.at(position - 1);
}

/// The stored position of a changer with so many positions; the middle one when it is out of range.
constexpr int validTap(int position, int positions = 5) {
    return position >= 1 && position <= positions ? position : (positions + 1) / 2;
}

/// The setting of a tap position, from +5 to −5 %, on a changer with three positions or else with five.
constexpr double tapPercent(int position, bool threePositions) {
    return threePositions ? (2 - position) * 5.0 : (3 - position) * 2.5;
}

} // namespace tiz::tiz10
