#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/schemes.h"

#include <algorithm>

/// What holds for the sections of both kinds of scheme while they are edited.
namespace tiz::tiz10 {

/// Whether the section ends where it starts, or on the feeding bus.
inline bool hasFaultyEnds(const SchemeSection& section) {
    return section.nyzlk == section.nyzln || section.nyzlk == 0;
}

/// Whether the section joins the two nodes in either direction. A number below 1 stands for any node.
inline bool joins(const SchemeSection& section, int node, int otherNode) {
    const auto fits = [](int end, int wanted) { return wanted <= 0 || end == wanted; };
    return (fits(section.nyzln, node) && fits(section.nyzlk, otherNode)) ||
           (fits(section.nyzlk, node) && fits(section.nyzln, otherNode));
}

/// Puts the section after another in the buffer's stored order, or last after `noRow`, and returns its id.
/// The ids of the other rows may change.
template <class Section>
RowId insertAfter(Table<Section>& buffer, RowId previous, const Section& section) {
    RowIds order = buffer.ids();
    const auto found = std::ranges::find(order, previous);
    const auto place = found == order.end() ? std::ssize(order) : found - order.begin() + 1;
    order.insert(order.begin() + place, buffer.append(section));
    buffer.replaceAll(buffer.rows(order));
    return static_cast<RowId>(place + 1);
}

} // namespace tiz::tiz10
