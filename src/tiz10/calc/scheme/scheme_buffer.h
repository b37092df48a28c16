#pragma once

#include "tiz10/core/tables.h"

namespace tiz::tiz10 {

/// The working copy of one scheme in an editor. It lives in memory and remembers whose scheme it is, so
/// it goes back to the right place whatever has become the current object meanwhile.
template <class SectionRow, class NodeRow>
class SchemeBuffer {
public:
    using Section = SectionRow;
    using Node = NodeRow;

    /// Copies the stored scheme of `owner`, a feeder or a 0.4 kV line.
    SchemeBuffer(const Tables& tables, const KeyChain& owner);

    const KeyChain& owner() const { return owner_; }

    /// Replaces the owner's stored rows by the live rows of the buffer, under the owner's keys.
    void store(Tables& tables) const;

    Table<Section> tmplin; ///< sections
    Table<Node> tmpuzl;    ///< nodes

private:
    KeyChain owner_;
};

using FeederScheme = SchemeBuffer<FeederSection, FeederNode>;
using LineScheme = SchemeBuffer<LineSection, LineNode>;

} // namespace tiz::tiz10
