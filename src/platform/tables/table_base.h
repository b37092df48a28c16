#pragma once

#include "platform/tables/key_chain.h"
#include "platform/tables/record.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace tiz {

class Folder;
class KeyIndex;
class TableFile;
struct FileChange;

/// What a table can do without knowing the type of its rows; `Table<Row>` adds the types.
///
/// A table of a folder is read on first use and stays in memory; the folder commits or rolls back
/// its changes. A table without a folder lives in memory only, as an editor's buffer does.
/// Deleting only marks a row. Marked rows keep their ids and values but no query returns them.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    ~TableBase();

    const QString& name() const { return name_; }
    const RowType& type() const { return type_; }
    const Columns& columns() const { return type_.columns; }

    /// The number of live rows.
    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// The number of records, marked ones included: the greatest id.
    int recordCount() const { return static_cast<int>(records().size()); }
    bool hasRecord(RowId id) const { return id >= 1 && id <= recordCount(); }
    bool isLive(RowId id) const { return hasRecord(id) && !records()[id - 1].deleted; }

    /// The live rows in stored order. The list is a copy, so a loop over it may change the table.
    RowIds ids() const;
    /// The same for the rows whose key chain begins with `keys`, found through an index.
    RowIds under(const KeyChain& keys) const;
    /// The first of those, or `noRow`.
    RowId find(const KeyChain& keys) const;

    const void* rawRow(RowId id) const { return record(id).row.get(); }
    void* editRaw(RowId id);
    RowId appendRaw(const void* row);
    RowId appendBlank() { return appendRaw(type_.blank); }

    QVariant value(RowId id, const Column& column) const { return column.get(rawRow(id)); }
    void setValue(RowId id, const Column& column, const QVariant& value) { column.set(editRaw(id), value); }

    void remove(RowId id) { mark(id, true); }
    void remove(const RowIds& ids);
    void recall(RowId id) { mark(id, false); }
    /// Drops the marked rows for good. The ids of later rows change.
    void pack();
    /// Drops all rows for good but these live ones, which are stored in the given order.
    void keepOnly(const RowIds& ids);
    /// Drops all rows for good. Ids start from 1 again.
    void clear();

    /// Grows with every change and rollback, so that a view can tell when it is out of date.
    quint64 revision() const { return revision_; }

    /// The fields that the file really has, in upper case.
    QStringList fieldNames() const;
    /// Adds a declared column to a file that lacks it. A commit does so by itself when it would
    /// otherwise lose a value.
    void addField(const QString& columnName);
    /// A table file with the live rows, in this table's layout and with its unknown columns.
    QByteArray liveCopy() const;

protected:
    explicit TableBase(const RowType& type);
    TableBase(const RowType& type, Folder& folder, QString name);

    const Records& records() const {
        if (!loaded_)
            load();
        return records_;
    }

private:
    friend class Folder;

    const Record& record(RowId id) const;
    Record& touch(RowId id);
    void mark(RowId id, bool deleted);
    void rearranged();
    void load() const;
    void setRecords(Records records) const;
    bool hasChanges() const { return rewrite_ || !touched_.empty(); }

    void createFile();
    std::optional<FileChange> prepareCommit();
    void finishCommit();
    void rollback();
    void forgetChanges();

    const RowType& type_;
    Folder* folder_ = nullptr;
    QString name_;
    quint64 revision_ = 0;
    RowIds touched_;
    bool rewrite_ = false; ///< records or fields have moved, so the file is written anew
    QStringList addedFields_;

    // Filled on first use.
    mutable bool loaded_ = false;
    mutable Records records_;
    mutable int deletedCount_ = 0;
    mutable std::unique_ptr<TableFile> file_;
    mutable std::unique_ptr<KeyIndex> index_;
};

} // namespace tiz
