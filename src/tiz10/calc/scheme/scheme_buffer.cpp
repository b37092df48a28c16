/*
 * Copies one owner's sections and nodes from the master tables into a buffer and writes them back.
 * The section type selects the pair of tables, so feeders and 0.4 kV lines share the code.
 */
#include "tiz10/calc/scheme/scheme_buffer.h"

#include <tuple>
#include <type_traits>

namespace tiz::tiz10 {
namespace {

/// The tables that hold the sections and the nodes of such a scheme.
template <class Section>
auto masterTables(auto& tables) {
    // `tie` yields references, so `store` changes the master tables themselves.
    if constexpr (std::is_same_v<Section, FeederSection>)
        return std::tie(tables.uch_fid, tables.uch_uzf);
    else
        return std::tie(tables.uch_04, tables.uch_u04);
}

template <class Row>
void replaceRows(Table<Row>& master, const KeyChain& owner, const Table<Row>& buffer) {
    master.remove(master.under(owner));
    // Works on a copy of the row, which leaves the buffer as it was.
    for (Row row : buffer) {
        setKey(row, owner);
        // Applies to the row types that have this flag; the others compile without the line.
        if constexpr (requires { row.err_name; })
            row.err_name = false;
        master.append(row);
    }
}

} // namespace

template <class Section, class Node>
SchemeBuffer<Section, Node>::SchemeBuffer(const Tables& tables, const KeyChain& owner) : owner_(owner) {
    const auto [sections, nodes] = masterTables<Section>(tables);
    tmplin.appendAll(sections.rows(sections.under(owner)));
    tmpuzl.appendAll(nodes.rows(nodes.under(owner)));
}

template <class Section, class Node>
void SchemeBuffer<Section, Node>::store(Tables& tables) const {
    const auto [sections, nodes] = masterTables<Section>(tables);
    replaceRows(nodes, owner_, tmpuzl);
    replaceRows(sections, owner_, tmplin);
}

// The member bodies are visible in this file alone, so a further kind of scheme needs its own
// instantiation here.
template class SchemeBuffer<FeederSection, FeederNode>;
template class SchemeBuffer<LineSection, LineNode>;

} // namespace tiz::tiz10
