#pragma once

#include "tiz10/core/rows/objects.h"

#include <QStringList>

/// What the forms of a supply centre, a feeder and a 0.4 kV line object to, and what they put right.
namespace tiz::tiz10 {

/// A greater tan φ is most likely a typing error.
constexpr double greatestUsualTangent = 1.5;

/// The complaints about the factors of a load graph; an empty text means none.
struct GraphFaults {
    QString factor;  ///< about the fill factor or the form factor
    QString minimum; ///< about the minimum-load factor

    QStringList messages() const;
};

GraphFaults graphFaults(const Centre& centre);
/// Only an individual graph can be at fault. `centreMode` is the GraphMode of the feeder's centre.
GraphFaults graphFaults(const Feeder& feeder, int centreMode);

/// The GraphMode in which a feeder's own graph is given; a centre without a mode counts as the first.
int feederGraphMode(int centreMode);

/// Gives the centre a nominal voltage if it has none, and bus voltages equal to it.
void fillInVoltages(Centre& centre);

/// Values that a 0.4 kV line may keep, but that are most likely typing errors.
bool hasOddTangent(const Line04& line);
bool hasOddHouseholdShare(const Line04& line);

/// Brings the line's fill factor and minimum-load factor into range. Returns a message for each change.
QStringList correctFactors(Line04& line);

} // namespace tiz::tiz10
