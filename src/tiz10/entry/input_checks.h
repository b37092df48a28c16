#pragma once

#include "tiz10/core/input_limits.h"

/// What the forms of a supply centre, a feeder and a 0.4 kV line object to, and what they put right.
namespace tiz::tiz10 {

/// Gives the centre a nominal voltage if it has none, and bus voltages equal to it.
void fillInVoltages(Centre& centre);

/// Values that a 0.4 kV line may keep, but that are most likely typing errors.
bool hasOddTangent(const Line04& line);
bool hasOddHouseholdShare(const Line04& line);

/// Brings the line's fill factor and minimum-load factor into range. Returns a message for each change.
QStringList correctFactors(Line04& line);

} // namespace tiz::tiz10
