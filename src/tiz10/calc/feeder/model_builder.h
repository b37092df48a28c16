#pragma once

#include "tiz10/calc/feeder/feeder_method.h"

#include <optional>

namespace tiz::tiz10 {

/// √(cross-section) · length, to which the charging power of a cable is proportional.
double cableSize(const FeederSection& cable);

/// The catalogue no-load power of a transformer section, kvar; 0 for an unknown mark.
double reactiveNoLoadOf(const CentreCase& run, const FeederSection& transformer);

/// The fill factor of the graph by which a transformer with a given load factor is loaded: its own, when it
/// has a graph of its own, else the feeder's. A fill factor of its own is not shown on its form, and one of 0
/// is none: the feeder's stands for it.
double fillFactorOf(const FeederSection& transformer, const FeederMethod& method);

/// Renews the catalogue data and the defaults in all sections, and the feeder's lengths and ratings.
void refreshStructure(FeederCase& feederCase, const FeederMethod& method);

/// Builds the model of the sections in service, with parallel lines merged, and logs unknown marks. Needs the
/// structure refreshed. Gives nothing for a scheme without branches or with too many.
std::optional<PreparedFeeder> buildModel(FeederCase& feederCase, FeederMethod& method);

} // namespace tiz::tiz10
