/*
 * Holds a table's records in memory and tracks how they differ from the file. Edits, appends and
 * marks go through `touch`, which lists single rows; operations that move records go through
 * `rearranged`, which asks for a whole new file. To commit, `prepareCommit` plans the change and
 * `finishCommit` adopts it once it is to count as stored; `rollback` decodes the stored bytes
 * again instead. Loading is lazy, so a method must go through `records()` or `recordCount()`
 * before it uses `records_` directly.
 */
#include "platform/tables/table_base.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/tables/folder.h"
#include "platform/tables/key_index.h"
#include "platform/tables/table_file.h"

#include <algorithm>
#include <ranges>

namespace tiz {

TableBase::TableBase(const RowType& type) : type_(type), loaded_(true) {}

TableBase::TableBase(const RowType& type, Folder& folder, QString name)
    : type_(type), folder_(&folder), name_(std::move(name)) {
    folder.tables_.push_back(this);
}

TableBase::~TableBase() {
    if (folder_)
        std::erase(folder_->tables_, this);
}

int TableBase::count() const {
    // Must come before `deletedCount_` is read, since this call may load the table and so set that
    // count. With 10 records and 3 marked, the result is 7.
    const int all = recordCount();
    return all - deletedCount_;
}

RowIds TableBase::ids() const {
    RowIds live;
    live.reserve(count());
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (!records_[i].deleted)
            live.push_back(static_cast<RowId>(i + 1));
    return live;
}

RowIds TableBase::under(const KeyChain& keys) const {
    // The index refers to `records_` by position, so it is dropped whenever records move and built
    // again by the next search.
    if (!index_)
        index_ = std::make_unique<KeyIndex>(columns().keys(), records());
    return index_->under(keys);
}

RowId TableBase::find(const KeyChain& keys) const {
    const RowIds found = under(keys);
    return found.empty() ? noRow : found.front();
}

void* TableBase::editRaw(RowId id) {
    return touch(id).row.get();
}

RowId TableBase::appendRaw(const void* row) {
    const RowId id = recordCount() + 1;
    records_.push_back({type_.clone(row)});
    touch(id);
    return id;
}

void TableBase::remove(const RowIds& ids) {
    for (RowId id : ids)
        remove(id);
}

void TableBase::pack() {
    if (count() == recordCount())
        return;
    std::erase_if(records_, [](const Record& record) { return record.deleted; });
    rearranged();
}

void TableBase::keepOnly(const RowIds& ids) {
    // Called only to load the table, as the loop uses `records_` directly. The ids must exist and
    // be distinct: a repeated id would move out a row that is already gone.
    records();
    Records kept;
    for (RowId id : ids)
        kept.push_back(std::move(records_[id - 1]));
    records_ = std::move(kept);
    rearranged();
}

void TableBase::clear() {
    if (recordCount() == 0)
        return;
    records_.clear();
    rearranged();
}

QStringList TableBase::fieldNames() const {
    records();
    return (file_ ? file_->fieldNames() : TableFile(type_, name_).fieldNames()) + addedFields_;
}

void TableBase::addField(const QString& columnName) {
    const QString field = columns().named(columnName).name.toUpper();
    if (fieldNames().contains(field))
        return;
    addedFields_.append(field);
    rewrite_ = true;
}

QByteArray TableBase::liveCopy() const {
    const Records& all = records();
    return file_ ? file_->liveCopy(all) : TableFile(type_, name_).liveCopy(all);
}

const Record& TableBase::record(RowId id) const {
    if (!hasRecord(id))
        throw Fault(Fault::Kind::MissingRow, QString("В таблице %1 нет записи %2").arg(name_).arg(id))
            .inTable(name_)
            .atRecord(id);
    return records_[id - 1];
}

Record& TableBase::touch(RowId id) {
    // `record` loads the table and faults on a bad id before anything changes. The flag keeps an
    // id from being listed twice. A table without a folder has no commit and keeps no list, but
    // its flag is still set, because encoding writes the values of touched rows only.
    if (!record(id).touched && folder_)
        touched_.push_back(id);
    records_[id - 1].touched = true;
    if (index_)
        index_->mayHaveChanged(id);
    ++revision_;
    return records_[id - 1];
}

void TableBase::mark(RowId id, bool deleted) {
    if (record(id).deleted == deleted)
        return;
    touch(id).deleted = deleted;
    deletedCount_ += deleted ? 1 : -1;
}

void TableBase::rearranged() {
    // The listed ids no longer fit the records and a rewrite covers every row anyway. The records
    // keep their own `touched` flags, which tell the encoder whose cells to write. No marked row
    // may be left at this point, as the count starts from zero.
    rewrite_ = true;
    touched_.clear();
    deletedCount_ = 0;
    index_.reset();
    ++revision_;
}

void TableBase::load() const {
    const QString wanted = folder_->tablePath(name_);
    const QString path = findFile(wanted).value_or(wanted);
    file_ = std::make_unique<TableFile>(type_, path, readFile(path));
    setRecords(file_->readAll());
    loaded_ = true;
}

void TableBase::setRecords(Records records) const {
    records_ = std::move(records);
    deletedCount_ = static_cast<int>(std::ranges::count(records_, true, &Record::deleted));
    index_.reset();
}

void TableBase::createFile() {
    file_ = std::make_unique<TableFile>(type_, folder_->tablePath(name_));
    records_.clear();
    loaded_ = true;
    rearranged();
}

std::optional<FileChange> TableBase::prepareCommit() {
    if (!hasChanges())
        return std::nullopt;
    // The planner joins neighbouring patches and needs their offsets to ascend, while rows are
    // listed in the order they were edited.
    std::ranges::sort(touched_);
    FileChange change =
        rewrite_ ? file_->planRewrite(records_, addedFields_) : file_->planUpdate(records_, touched_);
    return change.patches.empty() ? std::nullopt : std::optional(std::move(change));
}

void TableBase::finishCommit() {
    if (!hasChanges())
        return;
    // Comes first, so that `readBack` below sees the new bytes and layout.
    file_->acceptPlan();
    const auto settle = [this](RowId id) {
        Record& record = records_[id - 1];
        if (record.touched)
            file_->readBack(id, record.row.get());
        record.touched = false;
        // The file now has the records in memory order, so number and position agree again: after
        // a pack, a row that was record 3 may now be stored as 2.
        record.storedAs = id;
    };
    if (rewrite_)
        std::ranges::for_each(std::views::iota(1, recordCount() + 1), settle);
    else
        std::ranges::for_each(touched_, settle);
    forgetChanges();
}

void TableBase::rollback() {
    if (!hasChanges())
        return;
    Records stored = file_->readAll();
    // Windows may hold references to rows, so those that have not moved keep their place in memory.
    for (Record& record : records_) {
        // Rows never stored have nothing to return to and vanish with the old list.
        if (record.storedAs == noRow)
            continue;
        // The old values are assigned into the row object already in memory, which then takes the
        // place of the fresh one. `storedAs` finds the place even after records were moved; rows
        // dropped since the last commit come back as new objects.
        AnyRow& row = stored[record.storedAs - 1].row;
        type_.assign(record.row.get(), row.get());
        row.swap(record.row);
    }
    setRecords(std::move(stored));
    forgetChanges();
}

void TableBase::forgetChanges() {
    touched_.clear();
    addedFields_.clear();
    rewrite_ = false;
    ++revision_;
}

} // namespace tiz
