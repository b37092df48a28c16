#include "tiz10/core/hierarchy/clean_up.h"

#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/object_table.h"

#include <set>

namespace tiz::tiz10 {
namespace {

void keepChildren(TableBase& children, const TableBase& parents) {
    // Districts, centres and feeders may have the number 0, but then they own no scheme and no line.
    const bool zeroMeansNone = std::ssize(parents.columns().keys()) >= static_cast<int>(Level::Feeder);
    std::set<KeyChain> seen;
    RowIds kept;
    for (RowId id : parents.ids()) {
        const KeyChain parent = keyOf(parents, id);
        if ((zeroMeansNone && parent.contains(0)) || !seen.insert(parent).second)
            continue;
        std::ranges::copy(children.under(parent), std::back_inserter(kept));
    }
    children.keepOnly(kept);
}

} // namespace

void dropOrphans(Tables& tables) {
    keepChildren(tables.res, tables.pes);
    keepChildren(tables.zentr, tables.res);
    keepChildren(tables.fider, tables.zentr);
    keepChildren(tables.uch_fid, tables.fider);
    keepChildren(tables.uch_uzf, tables.fider);
    keepChildren(tables.fid04, tables.fider);
    keepChildren(tables.uch_04, tables.fid04);
    keepChildren(tables.uch_u04, tables.fid04);
}

void clean_db(Context& context) {
    dropOrphans(context.tables);
    context.folder.commit();
    context.user.notice("Выполнена очистка базы данных");
}

} // namespace tiz::tiz10
