/*
 * Reads a table file by its path alone, with no folder involved: either just its field names, or
 * its records decoded in full and then stripped of the marked ones.
 */
#include "platform/tables/loose_table.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/table_file.h"

#include <algorithm>

namespace tiz {

QStringList fieldNamesOf(const QString& path) {
    return dbf::Layout(readFile(path), path).fieldNames();
}

Records readLiveRecords(const RowType& type, const QString& path) {
    const TableFile file(type, path, readFile(path));
    if (std::ranges::none_of(file.fieldNames(), [&](const QString& name) { return type.columns.find(name); }))
        throw Fault::damagedFile(path, "это другая таблица");
    Records records = file.readAll();
    // From here on a record's position may differ from its number in the file, which `storedAs`
    // still gives.
    std::erase_if(records, [](const Record& record) { return record.deleted; });
    return records;
}

} // namespace tiz
