/*
 * Lets code treat the five object tables alike by going through their common base and column
 * descriptions. The level, which follows from the key, picks the table, and the key then finds the
 * row or everything under it.
 */
#include "tiz10/core/hierarchy/object_table.h"

#include "platform/base/text.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

// Lines call their name column `nazv`, the other objects `name`.
const Column& nameColumn(const TableBase& objects) {
    const Column* name = objects.columns().find("name");
    return name ? *name : objects.columns().named("nazv");
}

} // namespace

const TableBase& objectTable(const Tables& tables, Level level) {
    // The order must follow the values of Level, which start at 1 with the enterprise.
    const std::array<const TableBase*, 5> byLevel{&tables.pes, &tables.res, &tables.zentr, &tables.fider,
                                                  &tables.fid04};
    return *byLevel.at(static_cast<int>(level) - 1);
}

TableBase& objectTable(Tables& tables, Level level) {
    // Casting const away is allowed here because the caller handed over tables that it may change.
    return const_cast<TableBase&>(objectTable(std::as_const(tables), level));
}

bool exists(const Tables& tables, const KeyChain& object) {
    return objectTable(tables, levelOf(object)).find(object) != noRow;
}

KeyChain keyOf(const TableBase& table, RowId id) {
    KeyChain key;
    for (const Column& column : table.columns().keys())
        key.append(column.member<int>(table.rawRow(id)));
    return key;
}

QString nameOf(const TableBase& objects, RowId id) {
    return trimBlanks(nameColumn(objects).member<QString>(objects.rawRow(id)));
}

// The object must exist, because the row found by its key is used without a further check.
void rename(Tables& tables, const KeyChain& object, const QString& name) {
    TableBase& table = objectTable(tables, levelOf(object));
    table.setValue(table.find(object), nameColumn(table), name);
}

int lastChildNumber(const Tables& tables, const KeyChain& parent) {
    // The 0 is no real number; the key is built only to learn the level below the parent. The
    // parent therefore cannot be a line.
    const TableBase& children = objectTable(tables, levelOf(childOf(parent, 0)));
    int last = 0;
    for (RowId id : children.under(parent))
        last = std::max(last, keyOf(children, id).last());
    return last;
}

void removeObject(Tables& tables, const KeyChain& object) {
    const auto removeRows = [&object](TableBase& table) { table.remove(table.under(object)); };
    const Level level = levelOf(object);
    forEachNetworkTable(tables, level, removeRows);
    // The network tables begin with the districts, so the enterprise's own row has to be removed
    // separately.
    if (level == Level::Enterprise)
        removeRows(tables.pes);
    if (level <= Level::Centre) // a new object may take its number, and would show these periods as its own
        removeRows(tables.arx_zp);
    // Deleting a line leaves this archive alone, as it has no share of its own for single lines.
    if (level <= Level::Feeder)
        removeRows(tables.arx_pot);
}

} // namespace tiz::tiz10
