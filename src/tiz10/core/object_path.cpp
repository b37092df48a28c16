/*
 * Builds captions from the names on an object's path, and finds those names by walking its key
 * from the enterprise down.
 */
#include "tiz10/core/object_path.h"

#include "tiz10/core/hierarchy/object_table.h"

namespace tiz::tiz10 {

QString ObjectPath::pnamefd() const {
    QStringList lines = names;
    for (int i = 0; i < std::min<qsizetype>(lines.size(), static_cast<int>(Level::Feeder)); ++i)
        lines[i].prepend(' ');
    return lines.join('\n');
}

QString ObjectPath::pnamefd04() const {
    const ObjectPath feeder{feederKey(), names.mid(0, static_cast<int>(Level::Feeder))};
    return feeder.pnamefd() + "\n Линия " + pcfd04();
}

ObjectPath pathOf(const Tables& tables, const KeyChain& key) {
    ObjectPath path;
    for (int number : key) {
        // The number goes in before the table is chosen, since `purov` is the key's length: {1, 2}
        // selects the districts.
        path.key.append(number);
        const TableBase& table = objectTable(tables, path.purov());
        const RowId id = table.find(path.key);
        // A missing row still adds an empty name, so later names keep the index of their level.
        path.names.append(id == noRow ? QString() : nameOf(table, id));
    }
    return path;
}

} // namespace tiz::tiz10
