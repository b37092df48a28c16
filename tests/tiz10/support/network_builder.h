#pragma once

#include "tiz10/core/tables.h"

namespace tiz::tiz10 {

// Short ways to put a network into the tables. An object gets the next number under its parent and believable
// values; `adjust` may change the row before it is stored. Each returns the new object's key.

template <class Row>
using Adjust = std::function<void(Row&)>;

KeyChain addDistrict(Tables& tables, const KeyChain& enterprise = {1}, const Adjust<District>& adjust = {});
/// 10 kV at both loads, tan φ 0.6, fill factor 0.5.
KeyChain addCentre(Tables& tables, const KeyChain& district, const Adjust<Centre>& adjust = {});
/// The sections are stored as they are: the scheme has not been checked, so the equivalents are 0.
KeyChain addFeeder(Tables& tables, const KeyChain& centre, const std::vector<FeederSection>& sections = {},
                   const Adjust<Feeder>& adjust = {});
/// One overhead line; calculated by its scheme when it has sections.
KeyChain addLine(Tables& tables, const KeyChain& feeder, const std::vector<LineSection>& sections = {},
                 const Adjust<Line04>& adjust = {});

FeederSection wire(int from, int to, double km = 1, const QString& mark = "AC- 70");
/// Loaded in proportion to its rating, unless an energy in thousand kWh is given.
FeederSection transformer(int from, int to, const QString& mark = "TM- 400", double energy = 0);
/// With the same weight on each phase.
LineSection span(int from, int to, double metres = 100, const QString& mark = "AC- 35", double weight = 1);

/// The period and catalogue of the worked example whose losses are known from a calculation by other means:
/// April 2024 at 10 °C, and AC- 35 of 0.85 + j0.4 ohm/km. The settings still have to be read.
void prepareWorkedExample(Tables& tables);

/// The first catalogue row of the mark, to be read or changed now; transformers of 10 kV.
Wire& catalogueWire(Tables& tables, const QString& mark);
Transformer& catalogueTransformer(Tables& tables, const QString& mark);

/// The row with this key, to be read or changed now.
template <class Row>
Row& rowOf(Table<Row>& table, const KeyChain& key) {
    return table.edit(table.find(key));
}

} // namespace tiz::tiz10
