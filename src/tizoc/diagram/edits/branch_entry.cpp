/*
 * Carries the card's values between a draft and the row in `vtv`. Actions that read the stored
 * row, such as the recalculation and the parallel copy, write the draft there first. Whatever
 * changes the row while the card stays open ends in load, so that draft, marks and defaults follow
 * the table.
 */
#include "tizoc/diagram/edits/branch_entry.h"

#include "platform/base/text.h"
#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/branches/upkeep.h"

namespace tiz::tizoc {

void BranchEntry::load(RowId branch) {
    branch_ = branch;
    const Branch& row = vtv_[branch];
    draft_.take(row);
    const Catalogues catalogues(context_.tables);
    if (trimBlanks(row.unom).isEmpty()) // a branch without a class has no marks to choose from
        marks_.clear();
    else
        marks_ = row.isLine() ? catalogues.wireMarks(row.unom) : catalogues.transformerMarks(row.unom);
    NewElementDefaults& defaults = diagram_.state().defaults;
    (row.isLine() ? defaults.m_markal : defaults.m_markat) = row.marka;
}

void BranchEntry::turnIntoLine() {
    if (draft_.edited().kt1 == 1)
        storeRatio(0, "Вы действительно хотите перевести трансформаторную ветвь в линию?");
    else if (draft_.edited().kt1 > 0)
        context_.user.pause("Невозможно перевести трансформаторную ветвь в линию");
}

void BranchEntry::turnIntoTransformer() {
    if (draft_.edited().isLine())
        storeRatio(1, "Вы действительно хотите перевести линию в трансформаторную ветвь с КТ=1 ?");
}

void BranchEntry::storeRatio(double kt1, const QString& question) {
    if (!context_.user.agrees({question}))
        return;
    // Only the ratio is written, to the stored row; other unsaved entries of the card are lost in
    // the load.
    vtv_.edit(branch_).kt1 = kt1;
    load(branch_);
}

void BranchEntry::calculate() {
    vtv_.edit(branch_) = entered();
    recalculateBranch(context_, branch_);
    load(branch_);
}

void BranchEntry::save() {
    // The row must not be overwritten beforehand, because storeBranch compares the new shape with
    // the stored one to decide whether to open an undo step.
    diagram_.editor().storeBranch(branch_, entered());
    diagram_.refresh();
}

bool BranchEntry::remove() {
    if (!context_.user.agrees({"Удалить ветвь?"}))
        return false;
    diagram_.editor().deleteBranch(branch_);
    diagram_.refresh();
    return true;
}

bool BranchEntry::addParallel() {
    if (!context_.user.agrees({"Добавить параллельную ветвь?"}))
        return false;
    // The editor copies the row from the table, so the card's entries must be there for both
    // branches to have them.
    vtv_.edit(branch_) = entered();
    diagram_.editor().addParallel(branch_);
    diagram_.refresh();
    return true;
}

} // namespace tiz::tizoc
