#pragma once

#include "shared/load_graph.h"
#include "shared/negative_value.h"
#include "tiz10/core/rows/catalogues.h"
#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/schemes.h"

#include <QStringList>

#include <optional>

/// The values that the inputs of an object cannot take. The forms refuse them as they are typed, the imports
/// refuse a workbook that holds them, and the scheme checks and the calculation leave out whatever holds them
/// after all, since data sets and other programs bring in tables as they are; of a minimum-load factor above
/// the fill factor the calculation only warns.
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
GraphFaults graphFaults(const Line04& line);

/// What a calculation says of a minimum-load factor above the fill factor, which the forms refuse. The factor
/// shapes only the voltages at minimum load, so the calculation goes on with it.
QString minimumAboveFillFactor(double minimum, double fill);

/// The GraphMode in which a feeder's own graph is given; a centre without a mode counts as the first.
int feederGraphMode(int centreMode);

// The first of the lengths, loads, energies, counts, shares and factors of the row that is negative. The
// given energy of a 0.4 kV line may be: such a line generates. A tan φ may be too.
std::optional<NegativeValue> negativeInput(const Centre& centre);
std::optional<NegativeValue> negativeInput(const Feeder& feeder);
std::optional<NegativeValue> negativeInput(const Line04& line);
std::optional<NegativeValue> negativeInput(const FeederSection& section);
std::optional<NegativeValue> negativeInput(const LineSection& section);
std::optional<NegativeValue> negativeInput(const LoadGraph& graph);

// The first of the resistance, cross-section, allowed current, rating and no-load losses of the catalogue row
// that is negative. A reactance may be: a series capacitor has one.
std::optional<NegativeValue> negativeInput(const Wire& wire);
std::optional<NegativeValue> negativeInput(const Transformer& transformer);

} // namespace tiz::tiz10
