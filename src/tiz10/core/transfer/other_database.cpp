#include "tiz10/core/transfer/other_database.h"

#include "shared/outside_files.h"
#include "tiz10/core/catalogue_limits.h"
#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/clean_up.h"
#include "tiz10/core/hierarchy/copy_buffer.h"
#include "tiz10/core/hierarchy/navigator_messages.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/core/transfer/catalogue_merge.h"

#include <QFileInfo>

namespace tiz::tiz10 {

std::unique_ptr<OtherDatabase> OtherDatabase::choose(Context& context) {
    User& user = context.user;
    if (!user.agrees({"К базовой информации будет добавлена новая.\n"
                      "Выберите ТОЛЬКО КАТАЛОГ, где находятся добавляемые DBF файлы!\n"
                      "Продолжить без сохранения?"}))
        return nullptr;
    const QString path = user.chooseFolder("Добавляемая информация");
    if (path.isEmpty() || QFileInfo(path) == QFileInfo(context.folder.path())) {
        user.pause("Неверный путь");
        return nullptr;
    }
    if (!Folder::hasTable(path, "uch_u04")) {
        user.pause("Ошибка! Необходимо сначала обновить структуру добавляемой БД (см. п.3.4 Руководства)");
        return nullptr;
    }
    auto other = std::make_unique<OtherDatabase>(context, path);
    if (!readsWell(user, [&] { other->readTree(); }))
        return nullptr;
    if (const std::optional<QString> negative = other->negativeArrival()) {
        user.tell(*negative + ".\nДанные не изменены.");
        return nullptr;
    }
    return other;
}

OtherDatabase::OtherDatabase(Context& context, const QString& path)
    : context_(context), folder_(path, Folder::Access::ReadOnly) {}

/// All tables are read first, so that a damaged one is refused before a copy has taken a part of them.
/// A missing table ends the tree at the level above it.
void OtherDatabase::readTree() {
    folder_.readTables();
    for (Level level : {Level::Enterprise, Level::District, Level::Centre, Level::Feeder}) {
        if (!has(objectTable(tables_, level)))
            return;
        tree_ = buildtreeview(tables_, level);
    }
}

/// Tells the user when it has not.
bool OtherDatabase::has(const TableBase& table) const {
    return readsWell(context_.user, [&] { requireFile(folder_.tablePath(table.name())); });
}

/// Of the first catalogue row that the merge would bring in with a negative value where it cannot have one.
std::optional<QString> OtherDatabase::negativeArrival() const {
    if (auto message = negativeCatalogueValue(wiresToAdd(context_.tables.kat_lin, tables_.kat_lin.rows())))
        return message;
    return negativeCatalogueValue(transformersToAdd(context_.tables.kat_tran, tables_.kat_tran.rows()));
}

void OtherDatabase::mergeCatalogues() {
    std::optional<std::vector<Wire>> wires;
    std::optional<std::vector<Transformer>> transformers;
    const bool read = readsWell(context_.user, [&] {
        if (has(tables_.kat_lin))
            wires = tables_.kat_lin.rows();
        if (Folder::hasTable(folder_.path(), tables_.kat_tran.name()))
            transformers = tables_.kat_tran.rows();
    });
    if (read && wires)
        mergeWires(context_.tables.kat_lin, *wires);
    if (read && transformers)
        mergeTransformers(context_.tables.kat_tran, *transformers);
}

bool OtherDatabase::copy(const ObjectPath& selected, CopyBuffer& buffer) {
    if (selected.purov() == Level::Enterprise) {
        refuse(context_.user, "Копировать можно, начиная с уровня РЭС!");
        return false;
    }
    if (!selected.key.isEmpty()) {
        buildtreeview(tables_, Level::Line);
        dropOrphans(tables_);
    }
    return buffer.copy(tables_, selected);
}

} // namespace tiz::tiz10
