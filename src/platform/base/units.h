#pragma once

namespace tiz {

inline constexpr double kilo = 1000; ///< W in a kW, kW in a MW, m in a km
inline constexpr double milli = 0.001;
inline constexpr int hoursPerDay = 24;

} // namespace tiz
