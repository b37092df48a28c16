/*
 * Damages the bytes of a table file, then opens, edits and commits it. Either a Fault refuses it
 * and the file stays byte for byte the same, or a second opening must find as many rows as were
 * committed. The sound files to damage are one made from Item rows and one laid out by hand, with
 * columns that Item does not know.
 */
#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/tables/loose_table.h"
#include "platform/tables/sample_tables.h"
#include "stress/dice.h"
#include "stress/trials.h"

#include <QtEndian>

namespace tiz::stress {
namespace {

/// A row that carries the cells of unknown columns along when it is copied.
struct OpenItem : Item {
    UnknownCells unknown;
};

// The size of `cell` becomes the width of the field: " 1.25" makes it 5 bytes wide.
struct ForeignField {
    QByteArray name;
    char type;
    QByteArray cell;
    char decimals = 0;
    char flags = 0;
};

/// Three records as another program lays them out: narrow fields, unknown ones, and one that may be null.
QByteArray foreignTable() {
    constexpr char records = 3, nullable = 2;
    const ForeignField fields[] = {{"LENGTH", 'N', " 1.25", 2},
                                   {"EXTRA", 'F', "-3.5", 1},
                                   {"NAME", 'C', "\x98\xA0\xE5\xE2\xA0 "},
                                   {"FEEDER", 'I', {"\5\0\0\0", 4}},
                                   {"CHANGED", 'D', "20230506"},
                                   {"CODE", 'N', " 4", 0, nullable},
                                   {"NOTE", 'M', {4, '\0'}},
                                   {"_NullFlags", '0', {1, '\0'}}};
    QByteArray file(32, '\0');
    // The leading blank is the deletion mark of a dBASE record that is not deleted.
    QByteArray record = " ";
    for (const ForeignField& field : fields) {
        const char shape[] = {static_cast<char>(field.cell.size()), field.decimals, field.flags};
        // Each descriptor takes 32 bytes: the name in 11, the type, padding up to 16, then width,
        // decimals, flags and padding again.
        file += (field.name.leftJustified(11, '\0') + field.type).leftJustified(16, '\0') +
                QByteArray(shape, sizeof shape).leftJustified(16, '\0');
        record += field.cell;
    }
    file += '\r';
    file[0] = 0x30;
    file[4] = records;
    // The header length has to be taken after the closing '\r' and before the records are added:
    // 32 + 8 * 32 + 1 = 289. A record has 35 bytes, its deletion mark included.
    qToLittleEndian<quint16>(file.size(), file.data() + 8);
    qToLittleEndian<quint16>(record.size(), file.data() + 10);
    return file + record.repeated(records);
}

/// Edits, copies and deletes, and returns the number of rows that were committed.
int workOn(const TempFolder& place, Dice& dice) {
    Folder folder(place.path());
    Table<OpenItem> table(folder, "items");
    for (const RowId id : table.under({})) {
        // Copied before the edits, so that the new row carries the values as read, unknown cells
        // included.
        table.append(OpenItem(table[id]));
        table.edit(id).length = 2.5;
        table.edit(id).cable = dice.oneIn(4);
        if (dice.oneIn(3))
            table.remove(id);
    }
    if (dice.oneIn(2))
        table.pack();
    folder.commit();
    return table.count();
}

} // namespace

Trial damagedTables() {
    const Item full{{3, 4}, "Ёлка №1", -12.345, true, {{2024, 3, 1}, {9, 30}}};
    const QByteArrayList sound = {tableFileOf<Item>({item("a"), full, full}), foreignTable()};
    const QByteArrayList words = {"B",        "C",    "D",       "F",        "I",
                                  "L",        "N",    "T",       "0",        "*",
                                  "\r",       "\x08", {1, '\0'}, "\xFF\xFF", "\xFF\xFF\xFF\x7F",
                                  "\xF0\x7F", "1e99", "nan",     "-",        "9999",
                                  "NAME"};
    // The cases share one folder, and each overwrites items.dbf. The lambda holds the folder by a
    // shared pointer, so it outlives this function.
    return [=, place = std::make_shared<TempFolder>()](Dice& dice) {
        const QString path = place->filePath("items.dbf");
        const QByteArray damaged = mutated(dice.pick(sound), dice, words);
        Disk::system().create(path, damaged);
        int stored = 0;
        try {
            stored = workOn(*place, dice);
        } catch (const Fault&) {
            // A Fault may come as late as the commit, so edits made before it must not have
            // reached the file either.
            if (filesOf(place->path()).at("items.dbf") != damaged)
                throw std::runtime_error("a refused table was changed");
            return "refused";
        }
        // workOn has closed its own folder by now, so this count comes from what is on the disk.
        Folder folder(place->path(), Folder::Access::ReadOnly);
        if (Table<OpenItem>(folder, "items").count() != stored)
            throw std::runtime_error("the stored rows do not come back");
        return "read and changed";
    };
}

} // namespace tiz::stress
