#pragma once

#include "platform/tables/folder.h"
#include "tiz10/core/hierarchy/object_tree.h"
#include "tiz10/core/object_path.h"
#include "tiz10/core/tables.h"

#include <memory>
#include <optional>

namespace tiz::tiz10 {

struct Context;
class CopyBuffer;

/// The working folder of another installation, from which objects and catalogues are taken. It is never
/// written: its stray rows are dropped in memory only.
class OtherDatabase {
public:
    /// Warns, asks for the folder and reads its hierarchy. Null when the user gives up or has been told why
    /// the folder will not do, such as a catalogue row that would bring in a negative resistance.
    static std::unique_ptr<OtherDatabase> choose(Context& context);

    OtherDatabase(Context& context, const QString& path);

    /// Its objects down to the feeders.
    const ObjectTree& tree() const { return tree_; }

    /// Adds the wires and transformers whose marks this folder lacks.
    void mergeCatalogues();
    /// Asks, and puts the selected district, centre or feeder into the buffer.
    bool copy(const ObjectPath& selected, CopyBuffer& buffer);

private:
    void readTree();
    std::optional<QString> negativeArrival() const;
    bool has(const TableBase& table) const;

    Context& context_;
    Folder folder_;
    Tables tables_{folder_};
    ObjectTree tree_;
};

} // namespace tiz::tiz10
