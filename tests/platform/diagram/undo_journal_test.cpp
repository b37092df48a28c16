/*
 * Runs an UndoJournal over a table of nodes in memory, both directly and through the functions
 * that move nodes and labels. Edits go into the step opened last, and undo and redo go by whole
 * steps, so the tests count steps as well as compare rows.
 */
#include "platform/diagram/placement.h"
#include "platform/tables/columns.h"

#include <gtest/gtest.h>

namespace tiz::diagram {
namespace {

struct Node {
    int poz_h = 0, poz_v = 0, pr_text = 0;
    double text_h = 0, text_v = 0;

    void declare(Columns& list) const { COLUMNS(list, poz_h, poz_v, pr_text, text_h, text_v); }
};

class UndoJournalTest : public testing::Test {
protected:
    // Opens a step for each node, so that one undo takes back one node.
    RowId addNode(Cell cell) {
        journal.openStep();
        return journal.add(nodes, Node{cell.column, cell.row});
    }

    Table<Node> nodes;
    UndoJournal journal;
};

TEST_F(UndoJournalTest, ANewStepDiscardsTheUndoneOnesEvenWhenItStaysEmpty) {
    addNode({1, 1});
    addNode({2, 1});
    addNode({3, 1});
    journal.UNDO_GR();
    journal.UNDO_GR();
    EXPECT_TRUE(journal.canRedo());

    journal.openStep();
    EXPECT_FALSE(journal.canRedo());
    // This undo is spent on the empty step; node 1 goes only with the next.
    journal.UNDO_GR();
    EXPECT_EQ(nodes.count(), 1);
    journal.UNDO_GR();
    EXPECT_TRUE(nodes.isEmpty());
    EXPECT_FALSE(journal.canUndo());
    journal.REDO_GR();
    journal.REDO_GR();
    EXPECT_EQ(nodes.ids(), RowIds{1});
}

TEST_F(UndoJournalTest, NodesMayMoveOntoEachOtherButNotOntoOthersOrOffTheGrid) {
    const RowIds pair{addNode({1, 1}), addNode({2, 1})};
    addNode({4, 1});
    // The node in column 2 would land in column 4, which the third node holds.
    EXPECT_EQ(moveNodes(journal, nodes, pair, {2, 0}), MoveResult::CellTaken);
    EXPECT_EQ(moveNodes(journal, nodes, pair, {-1, 0}), MoveResult::OffTheGrid);
    EXPECT_EQ(moveNodes(journal, nodes, pair, {1, 0}), MoveResult::Done);
    EXPECT_EQ(takenCells(nodes), (std::set<Cell>{{2, 1}, {3, 1}, {4, 1}}));
    journal.UNDO_GR();
    EXPECT_EQ(takenCells(nodes), (std::set<Cell>{{1, 1}, {2, 1}, {4, 1}}));
    journal.UNDO_GR(); // the refused moves left no steps
    EXPECT_EQ(nodes.count(), 2);
}

TEST_F(UndoJournalTest, LabelOffsetsStopAtTheirLimitAndUndoLeavesOtherColumnsAlone) {
    // Appended past the journal, so only the edits below can be undone.
    const RowId id = nodes.append({.text_h = 990, .text_v = -5});
    moveLabel(journal, nodes, id, {20, -3.5});
    EXPECT_TRUE(toggleLabel(journal, nodes, id));
    // 990 + 20 is cut to 999, while -5 - 3.5 = -8.5 is within the limit.
    EXPECT_EQ(labelOffset(nodes[id], {}), QPointF(999, -8.5));
    // This edit bypasses the journal too: an undo that put back the whole row would lose it.
    nodes.edit(id).poz_h = 7;
    journal.UNDO_GR();
    journal.UNDO_GR();
    EXPECT_TRUE(equalRows(nodes[id], Node{.poz_h = 7, .text_h = 990, .text_v = -5}));
}

TEST_F(UndoJournalTest, AnEditThatChangesNothingLeavesNothingToUndo) {
    const RowId id = nodes.append({.text_h = 999, .text_v = -5});
    moveLabel(journal, nodes, id, {0, 0});  // a click on a label
    moveLabel(journal, nodes, id, {20, 0}); // past the limit that it stands at
    EXPECT_EQ(moveNodes(journal, nodes, {id}, {0, 0}), MoveResult::Done);
    journal.openStep();
    // The column holds 0 already, so the open step stays empty.
    journal.set(nodes, id, &Node::poz_h, 0);
    EXPECT_FALSE(journal.canUndo());

    moveLabel(journal, nodes, id, {0, 1});
    EXPECT_TRUE(journal.canUndo());
}

} // namespace
} // namespace tiz::diagram
