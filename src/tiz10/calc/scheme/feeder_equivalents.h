#pragma once

#include "tiz10/calc/numerics/scheme_topology.h"
#include "tiz10/core/rows/catalogues.h"
#include "tiz10/core/rows/objects.h"

#include <vector>

namespace tiz::tiz10 {

/// A section of a checked scheme with its catalogue data. Of parallel lines the first stands for all.
struct SchemeElement {
    SchemeLink link;
    bool consumerOwned = false;
    bool markIsKnown = true;
    double length = 0;       ///< of a line, km
    double crossSection = 0; ///< of a line and all those parallel to it, mm²
    Wire wire;
    Transformer transformer;
};

// In both functions `topology` is that of the elements' links, and has no errors.

/// Stores the feeder's lengths, ratings and no-load losses, and the figures of its head stretch.
void deriveStructure(const std::vector<SchemeElement>& elements, const SchemeTopology& topology,
                     Feeder& feeder);

/// Stores the equivalent impedances: those that, carrying the whole flow, lose as much as the utility's own
/// elements do when every transformer is loaded in proportion to its rating S: Z = Σ Z(i) · S(i)² / (Σ S)².
/// Needs the structure.
void deriveEquivalents(const std::vector<SchemeElement>& elements, const SchemeTopology& topology,
                       double nominalVoltage, Feeder& feeder);

} // namespace tiz::tiz10
