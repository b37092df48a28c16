#pragma once

#include "platform/base/disk.h"

#include <QString>
#include <memory>
#include <vector>

class QLockFile;

namespace tiz {

class TableBase;

/// A working folder. Its tables announce themselves when they are constructed, and must not outlive it.
class Folder {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// For writing, locks the folder, undoes a commit that was cut short and finishes or undoes a
    /// replacement of a group of files there (see file_group.h); faults with "access
    /// denied" when another running program has it. For reading, touches no file.
    explicit Folder(const QString& path, Access access = Access::ReadWrite, Disk& disk = Disk::system());
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    /// Whether the folder at `path` has the table's file. Needs no lock.
    static bool hasTable(const QString& path, const QString& tableName);

    const QString& path() const { return path_; }
    QString filePath(const QString& fileName) const;
    QString tablePath(const QString& tableName) const;
    const std::vector<TableBase*>& tables() const { return tables_; }

    /// Writes the changes of all tables, or none. After a fault they are still pending in memory.
    void commit();
    /// Returns all tables to the last commit.
    void rollback();

    /// Starts an empty file for every table, to be written by the next commit.
    void createTables();
    /// Reads every table that has a file, so that one of the wrong structure faults before anything is
    /// written. A table that is damaged otherwise faults again where it is used.
    void readTables() const;

private:
    friend class TableBase;

    QString path_;
    Access access_;
    Disk& disk_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<TableBase*> tables_;
};

} // namespace tiz
