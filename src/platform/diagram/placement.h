#pragma once

#include "platform/diagram/scene.h"
#include "platform/diagram/undo_journal.h"
#include "platform/diagram/viewport.h"

#include <algorithm>
#include <limits>
#include <set>

/// Edits of where things are drawn. They serve any row that has the drawing columns: `poz_h`, `poz_v` and
/// `bus_s` of a node, `text_h`, `text_v` and `pr_text` of whatever has a label.
namespace tiz::diagram {

inline constexpr double largestOffset = 999; ///< px at 100 %, either way
inline constexpr int longestBus = 99;        ///< symbol sizes

/// `pr_text`; a label with any other code is never drawn.
namespace LabelCode {
enum : int { Shown = 0, Hidden = 1 };
}

/// An editor shows hidden labels too, so that they can be brought back.
constexpr bool showsLabel(int pr_text, bool editing) {
    return pr_text == LabelCode::Shown || (editing && pr_text == LabelCode::Hidden);
}

/// An offset after a change, held within its limit.
constexpr double DIFFMAX(double offset, double change, double limit = largestOffset) {
    return std::clamp(offset + change, -limit, limit);
}

template <class Node>
Cell cellOf(const Node& node) {
    return {node.poz_h, node.poz_v};
}

template <class Node>
void putInCell(Node& node, Cell cell) {
    node.poz_h = cell.column;
    node.poz_v = cell.row;
}

/// How far the user has moved the row's label, in the pixels of a zoom level.
template <class Row>
QPointF labelOffset(const Row& row, const GridScale& scale) {
    return QPointF(row.text_h, row.text_v) * scale.k_slow;
}

/// Changes one stored offset of a row in the open step.
template <class Row, class Owner>
void shiftOffset(UndoJournal& journal, Table<Row>& table, RowId id, double Owner::*offset, double change) {
    journal.set(table, id, offset, DIFFMAX(table[id].*offset, change));
}

/// Moves a label by `shift` pixels at 100 %, as one step.
template <class Row>
void moveLabel(UndoJournal& journal, Table<Row>& table, RowId id, QPointF shift) {
    journal.openStep();
    shiftOffset(journal, table, id, &Row::text_h, shift.x());
    shiftOffset(journal, table, id, &Row::text_v, shift.y());
}

/// Hides a label or shows it again, as one step. Returns whether it is hidden now.
template <class Row>
bool toggleLabel(UndoJournal& journal, Table<Row>& table, RowId id) {
    const bool hide = table[id].pr_text != LabelCode::Hidden;
    journal.openStep();
    journal.set(table, id, &Row::pr_text, hide ? LabelCode::Hidden : LabelCode::Shown);
    return hide;
}

/// The same two for a label of the scene, whichever table its row is in.
template <class Node, class Branch>
void moveLabel(UndoJournal& journal, Table<Node>& nodes, Table<Branch>& branches, const Label& label,
               QPointF shift) {
    if (label.owner == LabelOwner::Node)
        moveLabel(journal, nodes, label.record, shift);
    else
        moveLabel(journal, branches, label.record, shift);
}

template <class Node, class Branch>
bool toggleLabel(UndoJournal& journal, Table<Node>& nodes, Table<Branch>& branches, const Label& label) {
    return label.owner == LabelOwner::Node ? toggleLabel(journal, nodes, label.record)
                                           : toggleLabel(journal, branches, label.record);
}

/// Lengthens or shortens a node's bus, which cannot be undone. Returns the new length.
template <class Node>
int stretchBus(Table<Node>& nodes, RowId id, int change) {
    return nodes.edit(id).bus_s = std::clamp(nodes[id].bus_s + change, 0, longestBus);
}

/// The cells that nodes stand in, those of the rows `except` left out.
template <class Node>
std::set<Cell> takenCells(const Table<Node>& nodes, const RowIds& except = {}) {
    const std::set<RowId> skipped(except.begin(), except.end());
    std::set<Cell> cells;
    for (const RowId id : nodes.ids())
        if (!skipped.contains(id))
            cells.insert(cellOf(nodes[id]));
    return cells;
}

/// The first place, from `corner` to the right, where a block of `size` cells holds no taken cell. After
/// `attempts` places the next one is returned untested.
inline Cell freeBlock(const std::set<Cell>& taken, Cell corner, Cell size, int attempts) {
    const auto inBlock = [&](Cell cell) {
        const Cell inside = cell - corner;
        return inside.column >= 0 && inside.column < size.column && inside.row >= 0 && inside.row < size.row;
    };
    for (; attempts > 0 && std::ranges::any_of(taken, inBlock); --attempts)
        ++corner.column;
    return corner;
}

/// Moves the nodes of a copied fragment into the corner of the grid.
template <class Node>
void moveToFirstCell(std::vector<Node>& nodes) {
    Cell corner{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const Node& node : nodes)
        corner = {std::min(corner.column, node.poz_h), std::min(corner.row, node.poz_v)};
    for (Node& node : nodes)
        putInCell(node, cellOf(node) - corner + Cell{1, 1});
}

/// The nodes of a copied fragment, moved to the first block among `nodes` that is free for them.
template <class Node>
std::vector<Node> fragmentAt(Cell corner, const Table<Node>& clipboard, const Table<Node>& nodes,
                             int attempts) {
    Cell size;
    for (const Node& node : clipboard)
        size = furthest(size, cellOf(node));
    const Cell shift = freeBlock(takenCells(nodes), corner, size, attempts) - Cell{1, 1};
    std::vector<Node> moved = clipboard.rows();
    for (Node& node : moved)
        putInCell(node, cellOf(node) + shift);
    return moved;
}

enum class MoveResult { Done, CellTaken, OffTheGrid };

/// Moves nodes by whole cells as one step, or refuses and changes nothing.
template <class Node>
MoveResult moveNodes(UndoJournal& journal, Table<Node>& nodes, const RowIds& moved, Cell shift) {
    if (moved.empty() || shift == Cell{})
        return MoveResult::Done;
    const std::set<Cell> taken = takenCells(nodes, moved);
    for (const RowId id : moved) {
        const Cell target = cellOf(nodes[id]) + shift;
        if (!target.placed())
            return MoveResult::OffTheGrid;
        if (taken.contains(target))
            return MoveResult::CellTaken;
    }
    journal.openStep();
    for (const RowId id : moved) {
        const Cell target = cellOf(nodes[id]) + shift;
        journal.set(nodes, id, &Node::poz_h, target.column);
        journal.set(nodes, id, &Node::poz_v, target.row);
    }
    return MoveResult::Done;
}

} // namespace tiz::diagram
