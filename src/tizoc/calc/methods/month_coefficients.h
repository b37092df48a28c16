#pragma once

// Coefficients that correct a working day's losses for the days off of a month. In all of them `month` is
// 1..12, or 13 for the whole year, and `dayOffLoad` is the consumption of a day off relative to a working
// day.

namespace tiz::tizoc {

/// Squared form factor of the month's daily energies (mean square over squared mean), times 1.03.
double VDAY(int month, int year, double dayOffLoad);

/// Mean square of the month's daily energies relative to a working day, times 0.98.
double TDAY(int month, int year, double dayOffLoad);

} // namespace tiz::tizoc
