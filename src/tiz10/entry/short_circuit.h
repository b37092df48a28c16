#pragma once

#include "tiz10/core/rows/objects.h"

/// The network behind the bus of a supply centre, from which short-circuit currents are calculated.
namespace tiz::tiz10 {

/// Whether the centre's higher voltage, 110 kV or more, allows a three-winding transformer.
bool allowsThreeWindings(const Centre& centre);

/// Estimates `r_vn` and `x_vn` from the supply scheme: the source, the line to it and the centre's
/// transformers in series. False, with nothing changed, when the scheme needs transformers and their rating
/// is not given.
bool estimateExternalNetwork(Centre& centre);

/// The three-phase short-circuit current on the bus, kA.
double busFaultCurrent(const Centre& centre);

} // namespace tiz::tiz10
