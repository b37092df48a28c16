#pragma once

#include "platform/tables/dbf/codec.h"
#include "platform/tables/journal.h"
#include "platform/tables/record.h"

#include <optional>

namespace tiz {

/// The committed bytes of a table's file. They are what a rollback returns to, and what a commit
/// compares the rows with in order to write only the difference.
class TableFile {
public:
    /// A file that does not exist yet, with a field for every column.
    TableFile(const RowType& type, const QString& path);
    /// Faults when the bytes are not a sound table.
    TableFile(const RowType& type, const QString& path, QByteArray bytes);

    QStringList fieldNames() const { return codec_.layout().fieldNames(); }
    Records readAll() const;
    /// Makes the row what a restart would read: texts cut, numbers rounded to a narrow field.
    void readBack(RowId id, void* row) const;
    QByteArray liveCopy(const Records& records) const;

    /// How the file has to change for records that have not moved; `touched` is ascending.
    FileChange planUpdate(const Records& records, const RowIds& touched);
    FileChange planRewrite(const Records& records, const QStringList& addedFields);
    /// The last plan has reached the disk.
    void acceptPlan();

private:
    int recordCount() const;
    const char* storedRecord(RowId id) const;
    bool wouldLoseValue(const Record& record, const Column& column) const;
    dbf::Codec widenedFor(const Records& records, const QStringList& addedFields) const;
    QByteArray encode(const Record& record, const dbf::Codec& codec) const;
    QByteArray encodeAll(const Records& records, const dbf::Codec& codec, bool withDeleted) const;
    void planPatch(qint64 offset, const QByteArray& bytes);
    FileChange plannedChange() const;

    const RowType& type_;
    dbf::Codec codec_;
    QByteArray bytes_;
    AnyRow oldRow_; ///< room for the stored values of the row being encoded

    std::vector<Patch> plannedPatches_;
    qint64 plannedSize_ = 0;
    std::optional<dbf::Codec> plannedCodec_;
};

} // namespace tiz
