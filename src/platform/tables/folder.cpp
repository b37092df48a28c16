/*
 * Opens a working folder and commits or rolls back its tables together. A commit gathers the
 * changes of all tables, has `Journal` write them as one, and only then tells the tables that they
 * are stored. The raw table pointers are not owned here.
 */
#include "platform/tables/folder.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/file_group.h"
#include "platform/base/files.h"
#include "platform/base/lock_file.h"
#include "platform/tables/journal.h"
#include "platform/tables/table_base.h"

#include <QDir>
#include <QLockFile>

namespace tiz {
namespace {

constexpr char lockName[] = "folder.lock";
constexpr char tableSuffix[] = ".dbf";

} // namespace

Folder::Folder(const QString& path, Access access, Disk& disk)
    : path_(QDir(path).absolutePath()), access_(access), disk_(disk) {
    Journal journal(path_, disk_);
    if (access == Access::ReadWrite) {
        // The lock comes before the recovery, which rewrites and removes files that another
        // running program could be using.
        lock_ = takeLock(QDir(path_).filePath(lockName), path_);
        journal.recover();
        finishReplacements(path_);
    } else if (journal.isPending()) {
        throw Fault::inUse(path_); // its tables are half written
    }
}

// Defined here because the header only declares `QLockFile`, and `unique_ptr` needs the complete
// type to delete it.
Folder::~Folder() = default;

bool Folder::hasTable(const QString& path, const QString& tableName) {
    return findFile(QDir(path).filePath(tableName + tableSuffix)).has_value();
}

QString Folder::filePath(const QString& fileName) const {
    return QDir(path_).filePath(fileName);
}

QString Folder::tablePath(const QString& tableName) const {
    return filePath(tableName + tableSuffix);
}

void Folder::commit() {
    std::vector<FileChange> changes;
    for (TableBase* table : tables_)
        if (std::optional<FileChange> change = table->prepareCommit())
            changes.push_back(std::move(*change));
    if (!changes.empty()) {
        // A read-only folder refuses only real changes; a commit without any passes.
        if (access_ == Access::ReadOnly)
            throw Fault::notWritable(path_);
        Journal(path_, disk_).commit(changes);
    }
    // Not reached when the journal faults, so the tables still hold their changes as pending.
    for (TableBase* table : tables_)
        table->finishCommit();
}

void Folder::rollback() {
    for (TableBase* table : tables_)
        table->rollback();
}

void Folder::createTables() {
    for (TableBase* table : tables_)
        table->createFile();
}

void Folder::readTables() const {
    for (const TableBase* table : tables_) {
        try {
            if (hasTable(path_, table->name()))
                table->records();
        } catch (const Fault& fault) {
            // Damage in one table does not keep the others from being read; other faults end the
            // loop.
            if (fault.kind() != Fault::Kind::DamagedFile)
                throw;
        }
    }
}

} // namespace tiz
