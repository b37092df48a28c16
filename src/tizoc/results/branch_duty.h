#pragma once

// How hard a branch of `vtv` worked in the last calculation. Of the flows in both directions the larger
// counts.

namespace tiz::tizoc {

struct Branch;

/// The flow of a transformer over its rating, or the current density of a line over the usual one: 1 is fully
/// loaded. 0 when the rating or the cross-section is not known.
double loadingOf(const Branch& branch);

/// The size of the voltage drop, % of the class voltage.
double voltageDropOf(const Branch& branch);

} // namespace tiz::tizoc
