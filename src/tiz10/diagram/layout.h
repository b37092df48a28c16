#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/schemes.h"

namespace tiz::tiz10 {

/// What the automatic layout does with the nodes that are there already.
enum class Layout {
    /// The rows under the scheme's key keep their valid cells; missing nodes are added, unused ones deleted.
    Complete,
    /// Every row of the table is replaced, with its name, bus and label offsets.
    Rebuild,
};

/// Lays out a feeder from its line sections; changes nothing when it has none. New nodes are named after
/// their sections and get the feeder's key and the nominal voltage `punom`.
void graf(const Table<FeederSection>& sections, Table<FeederNode>& nodes, const KeyChain& key, double punom,
          Layout mode);

/// The same for a 0.4 kV line. A new node may land on the cell of one that was kept.
void graf04(const Table<LineSection>& sections, Table<LineNode>& nodes, const KeyChain& key, Layout mode);

/// The name under which a feeder's section is shown: its second comment, or else its first.
QString shownName(const FeederSection& section);

} // namespace tiz::tiz10
