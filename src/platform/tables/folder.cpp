#include "platform/tables/folder.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/file_group.h"
#include "platform/base/files.h"
#include "platform/tables/journal.h"
#include "platform/tables/table_base.h"

#include <QDir>
#include <QLockFile>

namespace tiz {
namespace {

constexpr char lockName[] = "folder.lock";
constexpr char tableSuffix[] = ".dbf";

/// The lock names no cause when it cannot be written, which is mostly for want of room.
Fault lockFault(const QLockFile& lock, const QString& folder) {
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return Fault::inUse(folder);
    case QLockFile::PermissionError:
        return Fault::notWritable(folder);
    default:
        return lastLibraryRefusal(folder);
    }
}

/// A lock is taken over at once when the process named in it is gone. One that names nobody or another
/// computer, as after a power cut or in a copied folder, is taken over by its age. That never robs a running
/// owner, whose open file the system protects.
std::unique_ptr<QLockFile> takeLock(const QString& folder) {
    constexpr std::chrono::seconds staleAge(1);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(lockName));
    lock->setStaleLockTime(staleAge);
    forgetLastFailure();
    if (!lock->tryLock())
        throw lockFault(*lock, folder);
    return lock;
}

} // namespace

Folder::Folder(const QString& path, Access access, Disk& disk)
    : path_(QDir(path).absolutePath()), access_(access), disk_(disk) {
    Journal journal(path_, disk_);
    if (access == Access::ReadWrite) {
        lock_ = takeLock(path_);
        journal.recover();
        finishReplacements(path_);
    } else if (journal.isPending()) {
        throw Fault::inUse(path_); // its tables are half written
    }
}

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
        if (access_ == Access::ReadOnly)
            throw Fault::notWritable(path_);
        Journal(path_, disk_).commit(changes);
    }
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
            if (fault.kind() != Fault::Kind::DamagedFile)
                throw;
        }
    }
}

} // namespace tiz
