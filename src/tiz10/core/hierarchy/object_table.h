#pragma once

#include "tiz10/core/tables.h"

#include <array>

/// What the five tables of objects have in common, for code that treats all levels alike.
namespace tiz::tiz10 {

inline constexpr std::array<Level, 5> allLevels{Level::Enterprise, Level::District, Level::Centre,
                                                Level::Feeder, Level::Line};

const TableBase& objectTable(const Tables& tables, Level level);
TableBase& objectTable(Tables& tables, Level level);

bool exists(const Tables& tables, const KeyChain& object);
/// The whole key chain of a row, in any table that has one.
KeyChain keyOf(const TableBase& table, RowId id);
/// The object's name without blanks around it.
QString nameOf(const TableBase& objects, RowId id);
void rename(Tables& tables, const KeyChain& object, const QString& name);

/// The greatest number among the live children of the object; 0 when it has none. The children of the empty
/// key are the enterprises.
int lastChildNumber(const Tables& tables, const KeyChain& parent);

/// Calls `visit` with each table that describes a district or smaller object of this level, or something in
/// it. The archives are not among them.
template <class AnyTables, class Visit>
void forEachNetworkTable(AnyTables& tables, Level level, const Visit& visit) {
    if (level <= Level::District)
        visit(tables.res);
    if (level <= Level::Centre)
        visit(tables.zentr);
    if (level <= Level::Feeder) {
        visit(tables.fider);
        visit(tables.uch_fid);
        visit(tables.uch_uzf);
    }
    visit(tables.fid04);
    visit(tables.uch_04);
    visit(tables.uch_u04);
}

/// Deletes the object with everything in it and with its archives.
void removeObject(Tables& tables, const KeyChain& object);

} // namespace tiz::tiz10
