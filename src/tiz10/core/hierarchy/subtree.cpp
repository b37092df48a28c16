/*
 * Copies the rows of an object out of the tables, puts them back under new keys, or rekeys live
 * districts in place. Placement works out the new numbers once, before any row changes.
 */
#include "tiz10/core/hierarchy/subtree.h"

#include "tiz10/core/hierarchy/object_table.h"

namespace tiz::tiz10 {

// The members are initialised in their declared order, and each needs the one before it.
Placement::Placement(const Tables& tables, const KeyChain& neighbour)
    : wholeEnterprise_(levelOf(neighbour) == Level::Enterprise),
      parent_(wholeEnterprise_ ? neighbour : parentOf(neighbour)),
      lastTaken_(lastChildNumber(tables, parent_)) {}

Subtree::Subtree(const Tables& tables, const KeyChain& object) : level_(levelOf(object)) {
    const auto take = [&]<class Row>(const Table<Row>& table) {
        // The row type picks the vector, so each type may occur only once in the tuple.
        std::get<std::vector<Row>>(rows_) = table.rows(table.under(object));
    };
    forEachNetworkTable(tables, level_, take);
    if (level_ <= Level::District)
        take(tables.arx_pot);
}

void Subtree::appendTo(Tables& tables, const Placement& place) const {
    const auto append = [&]<class Row>(Table<Row>& table) {
        for (const Row& row : rows<Row>())
            place.rekey(table.edit(table.append(row)));
    };
    forEachNetworkTable(tables, level_, append);
    // Below the district level this vector is empty, and nothing is added.
    append(tables.arx_pot);
}

// The row of a source enterprise stays where it is; only its districts go.
void moveDistricts(Tables& tables, const KeyChain& source, const Placement& place) {
    const auto move = [&](auto& table) {
        for (RowId id : table.under(source))
            place.rekey(table.edit(id));
    };
    forEachNetworkTable(tables, Level::District, move);
    move(tables.arx_pot);
    move(tables.arx_zp);
}

} // namespace tiz::tiz10
