/*
 * Keeps the bytes of a table file as last accepted and turns changed records into patches against
 * them. `planUpdate` patches single records and falls back to `planRewrite` when a field must be
 * added. A plan leaves the stored bytes and the codec alone until `acceptPlan`, so an unaccepted
 * plan is simply replaced by the next one. Records are encoded from their stored bytes, found
 * through `storedAs`, so the current codec must match `bytes_` at all times.
 */
#include "platform/tables/table_file.h"

#include "platform/base/fault.h"

#include <QFileInfo>
#include <algorithm>

namespace tiz {
namespace {

/// Runs `step` over one record, and names the record in its fault.
template <class Step>
auto onRecord(RowId id, const Step& step) {
    // The same fault goes on to the caller with the record number added.
    try {
        return step();
    } catch (Fault& fault) {
        fault.atRecord(id);
        throw;
    }
}

dbf::Layout layoutOf(const Columns& columns) {
    dbf::Layout layout;
    for (const Column& column : columns)
        layout.append(column);
    return layout;
}

} // namespace

TableFile::TableFile(const RowType& type, const QString& path)
    : type_(type), codec_(type, layoutOf(type.columns), path), oldRow_(type.clone(type.blank)) {}

// The layout is parsed from `bytes` before they are moved away, so `codec_` has to be declared
// ahead of `bytes_`.
TableFile::TableFile(const RowType& type, const QString& path, QByteArray bytes)
    : type_(type), codec_(type, dbf::Layout(bytes, path), path), bytes_(std::move(bytes)),
      oldRow_(type.clone(type.blank)) {}

Records TableFile::readAll() const {
    Records records;
    records.reserve(recordCount());
    for (RowId id = 1; id <= recordCount(); ++id) {
        const char* stored = storedRecord(id);
        records.push_back(
            {.row = type_.clone(type_.blank), .storedAs = id, .deleted = *stored == dbf::deletedMark});
        onRecord(id, [&] { codec_.read(stored, records.back().row.get()); });
    }
    return records;
}

void TableFile::readBack(RowId id, void* row) const {
    codec_.readBack(storedRecord(id), row);
}

QByteArray TableFile::liveCopy(const Records& records) const {
    return encodeAll(records, widenedFor(records, {}), false);
}

FileChange TableFile::planUpdate(const Records& records, const RowIds& touched) {
    // A new field makes every record longer and shifts all that follow, so one value without a
    // field turns the update into a rewrite.
    for (const Column* column : codec_.missingColumns())
        if (std::ranges::any_of(touched, [&](RowId id) { return wouldLoseValue(records[id - 1], *column); }))
            return planRewrite(records, {});

    const dbf::Layout& layout = codec_.layout();
    const int newCount = static_cast<int>(records.size());
    const bool grows = newCount > recordCount();
    plannedPatches_.clear();
    // A codec left from an unaccepted rewrite would otherwise be adopted together with these
    // patches.
    plannedCodec_.reset();
    // Growing from 10 to 12 records, the file ends with record 12, which stops at
    // `recordOffset(12)`, and one byte for the end mark.
    plannedSize_ = grows ? layout.recordOffset(newCount) + 1 : bytes_.size();
    if (grows)
        planPatch(0, layout.header(newCount));
    for (RowId id : touched) {
        const QByteArray record = onRecord(id, [&] { return encode(records[id - 1], codec_); });
        // A touched row whose bytes come out the same needs no patch; if none differ, there is
        // nothing to commit. New ids are tested first, as they have no stored bytes to compare.
        if (id > recordCount() || !std::equal(record.begin(), record.end(), storedRecord(id)))
            planPatch(layout.recordOffset(id - 1), record);
    }
    if (grows)
        planPatch(plannedSize_ - 1, {1, dbf::endOfFile});
    return plannedChange();
}

FileChange TableFile::planRewrite(const Records& records, const QStringList& addedFields) {
    plannedCodec_ = widenedFor(records, addedFields);
    plannedPatches_ = {{0, encodeAll(records, *plannedCodec_, true)}};
    plannedSize_ = plannedPatches_.front().bytes.size();
    return plannedChange();
}

void TableFile::acceptPlan() {
    // Resized first, since patches for appended records reach past the old end.
    bytes_.resize(plannedSize_);
    for (const Patch& patch : std::exchange(plannedPatches_, {}))
        std::ranges::copy(patch.bytes, bytes_.begin() + patch.offset);
    // Bytes and codec change together, or `storedRecord` would compute offsets by the wrong
    // layout.
    if (plannedCodec_)
        codec_ = *std::exchange(plannedCodec_, std::nullopt);
}

int TableFile::recordCount() const {
    // A file not yet written has no bytes, and so no header to ask.
    return bytes_.isEmpty() ? 0 : dbf::Layout::recordCountOf(bytes_);
}

const char* TableFile::storedRecord(RowId id) const {
    return bytes_.constData() + codec_.layout().recordOffset(id - 1);
}

bool TableFile::wouldLoseValue(const Record& record, const Column& column) const {
    // An untouched row came from a file without this column and has nothing to lose. The
    // comparison is with the member's initial value, which need not be zero.
    return record.touched && !column.equal(record.row.get(), type_.blank);
}

dbf::Codec TableFile::widenedFor(const Records& records, const QStringList& addedFields) const {
    dbf::Layout layout = codec_.layout();
    // Fields are only appended, so an old record is the beginning of a widened one; `encode`
    // relies on this when it copies stored bytes.
    for (const Column* column : codec_.missingColumns())
        if (addedFields.contains(column->name, Qt::CaseInsensitive) ||
            std::ranges::any_of(records,
                                [&](const Record& record) { return wouldLoseValue(record, *column); }))
            layout.append(*column);
    return {type_, std::move(layout), codec_.path()};
}

/// Starts from the stored bytes, so that unknown fields and untouched cells stay exactly as they are.
QByteArray TableFile::encode(const Record& record, const dbf::Codec& codec) const {
    // The blank record supplies the cells of added fields, which the stored bytes copied over its
    // beginning do not reach.
    QByteArray bytes = codec.blankRecord();
    const bool isStored = record.storedAs != noRow;
    if (isStored)
        std::copy_n(storedRecord(record.storedAs), codec_.layout().recordSize(), bytes.begin());
    else
        codec.writeUnknown(record.row.get(), bytes.data());
    if (record.touched) {
        if (isStored) {
            // The scratch row is shared by all records. Without this reset, a column that the file
            // lacks would keep the value of an earlier use.
            type_.assign(oldRow_.get(), type_.blank);
            codec_.read(bytes.constData(), oldRow_.get());
        }
        // Only cells that differ from the old row are written; a new record is compared with the
        // blank row instead.
        codec.writeChanges(isStored ? oldRow_.get() : type_.blank, record.row.get(), bytes.data());
    }
    bytes[0] = record.deleted ? dbf::deletedMark : dbf::liveMark;
    return bytes;
}

QByteArray TableFile::encodeAll(const Records& records, const dbf::Codec& codec, bool withDeleted) const {
    const auto isKept = [&](const Record& record) { return withDeleted || !record.deleted; };
    // The header must count just what follows: of 5 records with 2 marked, a live copy announces
    // 3.
    const int count = static_cast<int>(std::ranges::count_if(records, isKept));
    QByteArray file = codec.layout().header(count);
    file.reserve(codec.layout().recordOffset(count) + 1);
    for (RowId id = 1; id <= RowId(records.size()); ++id)
        if (const Record& record = records[id - 1]; isKept(record))
            file += onRecord(id, [&] { return encode(record, codec); });
    return file += dbf::endOfFile;
}

/// Patches that lie close together become one, since a write costs more than the bytes between them.
void TableFile::planPatch(qint64 offset, const QByteArray& bytes) {
    constexpr qint64 widestGap = 16384;
    // After a patch ending at 1000, one at 17384 is still joined and one at 17385 starts anew.
    // Offsets must ascend.
    if (plannedPatches_.empty() || offset - plannedPatches_.back().end() > widestGap)
        plannedPatches_.push_back({offset, {}});
    Patch& patch = plannedPatches_.back();
    // The gap is filled with stored bytes, so writing it changes nothing there.
    if (patch.end() < offset)
        patch.bytes.append(bytes_.constData() + patch.end(), offset - patch.end());
    patch.bytes += bytes;
}

FileChange TableFile::plannedChange() const {
    return {QFileInfo(codec_.path()).fileName(), bytes_, plannedPatches_, plannedSize_};
}

} // namespace tiz
