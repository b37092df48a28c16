#pragma once

#include "platform/diagram/placement.h"
#include "platform/diagram/stage.h"
#include "tizoc/core/tables.h"
#include "tizoc/diagram/diagram_state.h"

namespace tiz::tizoc {

/// The edits of the diagram, made straight in `uzl` and `vtv`. Each is one step of the journal unless it says
/// otherwise, and none leaves a branch without its nodes or with both ends at one node.
class NetworkEditor {
public:
    NetworkEditor(Tables& tables, diagram::UndoJournal& journal)
        : tables_(tables), uzl_(tables.uzl), vtv_(tables.vtv), journal_(journal) {}

    /// Adds a node with the next number; `noRow` when the cell is taken.
    RowId add_uzl(diagram::Cell cell, const NewElementDefaults& defaults);
    /// Adds a line between nodes of one voltage, or else a transformer; `noRow` unless these are two nodes.
    RowId add_vtv(int pressed, int released, const NewElementDefaults& defaults);
    /// Shifts the branch aside, for good, and adds a copy on the other side.
    void addParallel(RowId branch);
    /// Replaces a branch's row. Only a change of shape can be undone, with the state and the offsets.
    void storeBranch(RowId id, Branch branch);

    diagram::MoveResult moveNodes(const std::vector<int>& numbers, diagram::Cell shift);
    /// Shifts one segment of a branch, or all three, by `shift` pixels at 100 %.
    void bend(const diagram::Segment& segment, QPointF shift, bool wholeBranch);

    void deleteBranch(RowId branch);
    /// Deletes the nodes with all their branches, and the further branches.
    void deleteFragment(const RowIds& nodes, const RowIds& branches = {});
    /// Hands a node's branches over to another node and deletes it, with the branches that joined the two.
    void merge(RowId node, int into);
    /// Gives a node and its branches' ends a free number. This cannot be undone, and it empties the journal
    /// if a step there could bring either number back.
    void renumber(RowId node, int number);

    /// Puts the selected nodes, and the enclosed branches between them, on the clipboard. No step.
    void buff(const diagram::Selection& selection);
    /// Pastes the clipboard under new numbers, at the first free place from `corner` to the right. Only
    /// branches between two pasted nodes are pasted.
    void buffp(diagram::Cell corner);

    RowIds rowsOf(const std::vector<int>& numbers) const;

private:
    bool journalHolds(int number) const;

    Tables& tables_;
    Table<Node>& uzl_;
    Table<Branch>& vtv_;
    diagram::UndoJournal& journal_;
};

/// 0 when there is no node.
int largestNodeNumber(const Table<Node>& uzl);
bool hasBranches(const Table<Branch>& vtv, int node);

/// Appends a branch in the open step, with its record number as its id.
RowId appendBranch(diagram::UndoJournal& journal, Table<Branch>& vtv, Branch branch);

} // namespace tiz::tizoc
