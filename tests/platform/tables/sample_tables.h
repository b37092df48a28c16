/*
 * Supplies the row type, the folder of tables and the starting data that the table tests share.
 * Item declares its columns to a Columns list, Table keeps such rows, and SampleTables binds three
 * tables to one folder, through which their changes are committed together.
 */
#pragma once

#include "platform/tables/folder.h"
#include "platform/tables/table.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tiz {

struct OwnerKey {
    int district = 0;
    int feeder = 0;

    void declare(Columns& list) const { KEY_COLUMNS(list, district, feeder); }
    bool operator==(const OwnerKey&) const = default;
};

struct Item : OwnerKey {
    QString name;
    double length = 0;
    bool cable = false;
    QDateTime changed;
    // Not zero, so that a column that is absent (77) can be told from a NULL or an overflowed
    // number (0).
    int code = 77;

    void declare(Columns& list) const {
        // The keys come first, so they lead the columns of a new file.
        OwnerKey::declare(list);
        TEXT_COLUMNS(list, 12, name);
        COLUMNS(list, length, cable, changed, code);
    }
    bool operator==(const Item&) const = default;
};

inline Item item(const QString& name, int district = 1, int feeder = 1) {
    return {{district, feeder}, name};
}

inline QStringList namesOf(const Table<Item>& table) {
    QStringList names;
    for (const Item& row : table)
        names.append(row.name);
    return names;
}

/// An open folder of three tables.
struct SampleTables {
    explicit SampleTables(const TempFolder& place, Disk& disk = Disk::system(),
                          Folder::Access access = Folder::Access::ReadWrite)
        : folder(place.path(), access, disk) {}

    // Declared before the tables, which are built from it and must be destroyed before it.
    Folder folder;
    Table<Item> first{folder, "first"};
    Table<Item> second{folder, "second"};
    Table<Item> third{folder, "third"};
};

/// Makes the three tables, each with the rows "a", "b" and "c".
inline void createSampleTables(const TempFolder& place) {
    SampleTables tables(place);
    tables.folder.createTables();
    for (Table<Item>* table : {&tables.first, &tables.second, &tables.third})
        table->appendAll({item("a"), item("b"), item("c")});
    tables.folder.commit();
}

} // namespace tiz
