#pragma once

#include "tizoc/core/rows/catalogues.h"

namespace tiz::tizoc {

/// Gives a cable without insulation losses the typical ones of its class and cross-section, as far
/// as the built-in table knows them.
void fillInsulationLosses(Wire& wire);

} // namespace tiz::tizoc
