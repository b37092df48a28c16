/*
 * Records changes to table rows in steps and replays them. The steps before `reg_wm_` are in
 * effect and the rest are undone; undo and redo move that border by one step. `openStep` must come
 * before the first change of an operation.
 */
#include "platform/diagram/undo_journal.h"

#include <algorithm>
#include <utility>

namespace tiz::diagram {

void UndoJournal::Change::apply(bool forwards) const {
    if (!table->hasRecord(row)) // the action that added the row failed and was rolled back
        return;
    if (kind == Edited)
        table->setValue(row, *column, forwards ? after : before);
    else if ((kind == Added) == forwards)
        table->recall(row);
    else
        table->remove(row);
}

void UndoJournal::openStep() {
    // With five steps of which two are undone, the list is cut to three and the new step becomes
    // the fourth.
    grafmemo_.resize(reg_wm_);
    grafmemo_.emplace_back();
    ++reg_wm_;
}

void UndoJournal::UNREDO(Change change) {
    Q_ASSERT(reg_wm_ > 0 && reg_wm_ == grafmemo_.size());
    grafmemo_.back().push_back(std::move(change));
}

void UndoJournal::remove(TableBase& table, RowId id) {
    // An entry for a row already deleted would make undo recall a row that this step did not
    // delete.
    if (!table.isLive(id))
        return;
    table.remove(id);
    UNREDO({Change::Removed, &table, id});
}

bool UndoJournal::hasChangesFrom(std::size_t step) const {
    return std::any_of(grafmemo_.begin() + static_cast<std::ptrdiff_t>(step), grafmemo_.end(),
                       [](const Step& changes) { return !changes.empty(); });
}

bool UndoJournal::canUndo() const {
    return reg_wm_ > 0 && hasChangesFrom(0);
}

bool UndoJournal::canRedo() const {
    return hasChangesFrom(reg_wm_);
}

void UndoJournal::UNDO_GR() {
    if (!canUndo())
        return;
    const Step& step = grafmemo_[--reg_wm_];
    // Backwards, so that a row added and then edited in one step gets its old value before it is
    // removed.
    std::for_each(step.rbegin(), step.rend(), [](const Change& change) { change.apply(false); });
}

void UndoJournal::REDO_GR() {
    if (!canRedo())
        return;
    for (const Change& change : grafmemo_[reg_wm_++])
        change.apply(true);
}

void UndoJournal::clear() {
    grafmemo_.clear();
    reg_wm_ = 0;
}

RowIds UndoJournal::rowsOf(const TableBase& table) const {
    RowIds rows;
    for (const Step& step : grafmemo_)
        for (const Change& change : step)
            if (change.table == &table)
                rows.push_back(change.row);
    return rows;
}

bool UndoJournal::writes(const Column& column, const QVariant& value) const {
    const auto holdsValue = [&](const Change& change) {
        // Columns are compared by address; additions and removals carry none, so they never match.
        return change.column == &column && (change.before == value || change.after == value);
    };
    return std::ranges::any_of(grafmemo_,
                               [&](const Step& step) { return std::ranges::any_of(step, holdsValue); });
}

} // namespace tiz::diagram
