/*
 * Changes nodes and branches in the tables and records in the journal what can be undone. Branches
 * refer to nodes by number, not by record, so deleting, merging and renumbering a node each have
 * to go through the branches as well. An edit opens its step before its first journal entry, and
 * entries made until the next step belong to it. Writes through `edit` stand outside these steps,
 * which is why renumber may have to empty the journal. Copying and pasting pass through the
 * clipboard tables, where nodes are numbered from 1.
 */
#include "tizoc/diagram/edits/network_editor.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "tizoc/core/editing.h"
#include "tizoc/diagram/scene/network_scene.h"

#include <algorithm>
#include <map>
#include <set>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr double newLineLength = 10;            ///< km
constexpr double parallelLineShift = 5;         ///< px at 100 %, across and down
constexpr double parallelTransformerShift = 10; ///< px at 100 %, across
constexpr double reshapedOffset = 20;           ///< px at 100 %, so that a new shape can be seen
constexpr int placesTriedForFragment = 101;

constexpr std::array branchEnds{&Branch::nvn, &Branch::nvk};
constexpr std::array bendOffsets{&Branch::diff_h, &Branch::diff_v, &Branch::diff_h2, &Branch::diff_v2};

/// `side` is -1 or +1.
void shiftAside(Branch& branch, int side) {
    // A line moves both across and down, a transformer only across, with its `diff_v` left as it
    // was.
    if (branch.isLine())
        branch.diff_h = branch.diff_v = side * parallelLineShift;
    else
        branch.diff_h = side * parallelTransformerShift;
}

} // namespace

int largestNodeNumber(const Table<Node>& uzl) {
    int largest = 0;
    for (const Node& node : uzl)
        largest = std::max(largest, node.n_uzl);
    return largest;
}

bool hasBranches(const Table<Branch>& vtv, int node) {
    return std::ranges::any_of(vtv, [node](const Branch& branch) { return branch.touches(node); });
}

RowId appendBranch(UndoJournal& journal, Table<Branch>& vtv, Branch branch) {
    // The count is taken before the row is added: with 40 records the new branch gets 41.
    branch.npl = vtv.recordCount() + 1;
    return journal.add(vtv, branch);
}

RowIds NetworkEditor::rowsOf(const std::vector<int>& numbers) const {
    // The set makes repeated numbers harmless; a number that no node has simply yields no row.
    const std::set<int> wanted(numbers.begin(), numbers.end());
    return uzl_.where([&](const Node& node) { return wanted.contains(node.n_uzl); });
}

RowId NetworkEditor::add_uzl(Cell cell, const NewElementDefaults& defaults) {
    // Refusing before openStep keeps an empty step out of the journal.
    if (takenCells(uzl_).contains(cell))
        return noRow;
    Node node;
    node.n_uzl = largestNodeNumber(uzl_) + 1;
    node.name_uz = "Новый";
    node.n_r = 1;
    node.unom = node.umod = punk[defaults.nom_unu];
    putInCell(node, cell);
    journal_.openStep();
    return journal_.add(uzl_, node);
}

RowId NetworkEditor::add_vtv(int pressed, int released, const NewElementDefaults& defaults) {
    const RowId first = uzl_.find({pressed}), second = uzl_.find({released});
    if (first == noRow || second == noRow || first == second)
        return noRow;
    // The branch starts at the node of higher voltage, whichever was pressed: from 110 to 220 it
    // starts at the released one. With equal voltages it also starts at the released node.
    const bool firstIsHigher = uzl_[first].unom > uzl_[second].unom;
    const Node& high = uzl_[firstIsHigher ? first : second];
    const Node& low = uzl_[firstIsHigher ? second : first];

    Branch branch;
    branch.nvn = high.n_uzl;
    branch.nvk = low.n_uzl;
    branch.name_vet = trimBlanks(high.name_uz) + "-" + trimBlanks(low.name_uz);
    branch.n_r = uzl_[second].n_r;
    branch.otkl = 1;
    branch.unom = QString::number(static_cast<int>(high.unom));
    // The ratio must be set before isLine is asked below, since a ratio of 0 is what makes the
    // branch a line.
    branch.kt1 = low.unom == high.unom ? 0 : ratio(low.unom, high.unom);
    branch.marka = branch.isLine() ? defaults.m_markal : defaults.m_markat;
    branch.dlina = branch.isLine() ? newLineLength : 1;
    journal_.openStep();
    return appendBranch(journal_, vtv_, branch);
}

void NetworkEditor::addParallel(RowId branch) {
    Branch& existing = vtv_.edit(branch);
    existing.unom = trimBlanks(existing.unom);
    // The copy is taken after the class text is trimmed, so both rows have the same text, and
    // before the shifts, which send the two to opposite sides. Undoing the step removes the added
    // branch but leaves the existing one shifted.
    Branch added = existing;
    shiftAside(existing, -1);
    shiftAside(added, +1);
    journal_.openStep();
    appendBranch(journal_, vtv_, added);
}

void NetworkEditor::storeBranch(RowId id, Branch branch) {
    // The journal entries must come before the whole row is replaced below, while the table still
    // holds the old values that undo needs.
    if (branch.line_pol != vtv_[id].line_pol) {
        journal_.openStep();
        journal_.set(vtv_, id, &Branch::line_pol, branch.line_pol);
        journal_.set(vtv_, id, &Branch::otkl, branch.otkl);
        for (const auto offset : bendOffsets) {
            // The offset is changed in `branch` itself, so the final replacement of the row keeps
            // it. An offset of 0 becomes 20, others stay.
            if (branch.*offset == 0)
                branch.*offset = reshapedOffset;
            journal_.set(vtv_, id, offset, branch.*offset);
        }
    }
    vtv_.edit(id) = branch;
}

MoveResult NetworkEditor::moveNodes(const std::vector<int>& numbers, Cell shift) {
    return diagram::moveNodes(journal_, uzl_, rowsOf(numbers), shift);
}

void NetworkEditor::bend(const Segment& segment, QPointF shift, bool wholeBranch) {
    // Each call below concerns one segment, and with `wholeBranch` all three take effect. A
    // segment moves only across its own direction: upright ones take the x of the shift, level
    // ones the y. For arms and a shift of (6, -4), that is 6 for `diff_h` and -4 for both `diff_v`
    // and `diff_v2`.
    const auto move = [&](RunRole run, double Branch::*offset, double change) {
        if (wholeBranch || segment.role == run)
            shiftOffset(journal_, vtv_, segment.record, offset, change);
    };
    journal_.openStep();
    if (vtv_[segment.record].line_pol == BranchShape::Arms) {
        move(RunRole::Upright, &Branch::diff_h, shift.x());
        move(RunRole::StartArm, &Branch::diff_v, shift.y());
        move(RunRole::EndArm, &Branch::diff_v2, shift.y());
    } else {
        move(RunRole::StartLeg, &Branch::diff_h, shift.x());
        move(RunRole::Middle, &Branch::diff_v, shift.y());
        move(RunRole::EndLeg, &Branch::diff_h2, shift.x());
    }
}

void NetworkEditor::deleteBranch(RowId branch) {
    deleteFragment({}, {branch});
}

void NetworkEditor::deleteFragment(const RowIds& nodes, const RowIds& branches) {
    journal_.openStep();
    // Numbers are collected here because the branches to be deleted are found by them further
    // down.
    std::set<int> gone;
    for (const RowId id : nodes) {
        gone.insert(uzl_[id].n_uzl);
        journal_.remove(uzl_, id);
    }
    for (const RowId id : branches)
        journal_.remove(vtv_, id);
    for (const RowId id : vtv_.where(
             [&](const Branch& branch) { return gone.contains(branch.nvn) || gone.contains(branch.nvk); }))
        journal_.remove(vtv_, id);
}

void NetworkEditor::merge(RowId node, int into) {
    const int number = uzl_[node].n_uzl;
    journal_.openStep();
    journal_.remove(uzl_, node);
    // `into` must be the number of another node; with the node's own number every branch here
    // would be deleted. Merging 7 into 3 deletes 7-3, which would have both ends at 3, and turns
    // 7-9 into 3-9 and 9-7 into 9-3.
    for (const RowId id : vtv_.where([number](const Branch& branch) { return branch.touches(number); })) {
        const Branch& branch = vtv_[id];
        if (branch.touches(into) || branch.nvn == branch.nvk)
            journal_.remove(vtv_, id);
        else
            journal_.set(vtv_, id, branch.nvn == number ? &Branch::nvn : &Branch::nvk, into);
    }
}

// Undo can bring a number back in three ways: by reviving a deleted node, by reviving a deleted
// branch that touches it, or by writing it back into a branch end. The journal may name records
// that the table does not have, so hasRecord is asked before the row is read.
bool NetworkEditor::journalHolds(int number) const {
    const auto isDeletedNode = [&](RowId id) {
        return uzl_.hasRecord(id) && !uzl_.isLive(id) && uzl_[id].n_uzl == number;
    };
    const auto isDeletedBranch = [&](RowId id) {
        return vtv_.hasRecord(id) && !vtv_.isLive(id) && vtv_[id].touches(number);
    };
    return std::ranges::any_of(journal_.rowsOf(uzl_), isDeletedNode) ||
           std::ranges::any_of(journal_.rowsOf(vtv_), isDeletedBranch) ||
           std::ranges::any_of(branchEnds,
                               [&](auto end) { return journal_.writes(columnOf<Branch>(end), number); });
}

// The caller must make sure that `number` is free, or the branches of two nodes could no longer be
// told apart.
void NetworkEditor::renumber(RowId node, int number) {
    const int old = std::exchange(uzl_.edit(node).n_uzl, number);
    changeAll(vtv_, [&](Branch& branch) {
        for (const auto end : branchEnds)
            if (branch.*end == old)
                branch.*end = number;
    });
    // After 5 becomes 8, a revived branch to 5 would lead to no node, and a revived node 8 would
    // be a second one.
    if (journalHolds(old) || journalHolds(number))
        journal_.clear();
}

void NetworkEditor::buff(const Selection& selection) {
    std::vector<Node> nodes = uzl_.rows(rowsOf(selection.nodes));
    std::map<int, int> renumbered;
    int count = 0;
    for (Node& node : nodes) {
        // The old number must be noted before it is overwritten. Nodes 12 and 40 become 1 and 2,
        // and a branch 40-12 becomes 2-1.
        renumbered.emplace(node.n_uzl, ++count);
        node.n_uzl = count;
    }
    moveToFirstCell(nodes);
    tables_.buffu.replaceAll(nodes);

    tables_.buffv.clear();
    for (Branch& branch : vtv_.rows(selection.enclosed))
        if (renumbered.contains(branch.nvn) && renumbered.contains(branch.nvk)) {
            branch.nvn = renumbered[branch.nvn];
            branch.nvk = renumbered[branch.nvk];
            tables_.buffv.append(branch);
        }
}

void NetworkEditor::buffp(Cell corner) {
    // Clipboard numbers start at 1, so adding the largest number in use gives free ones: with 57
    // in use, 1 and 2 become 58 and 59.
    const int offset = largestNodeNumber(uzl_);
    std::set<int> copied;
    journal_.openStep();
    for (Node& node : fragmentAt(corner, tables_.buffu, uzl_, placesTriedForFragment)) {
        // The clipboard number is kept, before the offset, because the clipboard's branches are
        // compared with it. If no node is placed, the set stays empty and no branch is pasted
        // either.
        copied.insert(node.n_uzl);
        node.n_uzl += offset;
        journal_.add(uzl_, node);
    }
    // A clipboard kept from an earlier run may hold branches that lead out of the fragment.
    for (Branch branch : tables_.buffv) {
        if (!copied.contains(branch.nvn) || !copied.contains(branch.nvk) || branch.nvn == branch.nvk)
            continue;
        branch.nvn += offset;
        branch.nvk += offset;
        journal_.add(vtv_, branch);
    }
}

} // namespace tiz::tizoc
