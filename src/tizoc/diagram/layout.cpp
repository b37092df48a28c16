/*
 * Gives nodes their cells, for the whole network at once or for one node at a time. graf asks for
 * consent, lets layOutInLevels compute the cells and writes them with changeAll, without a
 * journal. graf0 works through an UndoJournal: it asks for a start node while nothing is placed,
 * or else lets nextToPlace find an unplaced neighbour, and place then searches downwards for a
 * free cell. An empty result means that no node was given a cell.
 */
#include "tizoc/diagram/layout.h"

#include "platform/diagram/placement.h"
#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/diagram/level_layout.h"
#include "tizoc/diagram/scene/network_scene.h"

#include <unordered_map>

namespace tiz::tizoc {

using namespace diagram;

namespace {

/// For each node number, where its branches lead.
std::unordered_map<int, std::vector<int>> otherEndsByNode(const Table<Branch>& vtv) {
    std::unordered_map<int, std::vector<int>> otherEnds;
    for (const Branch& branch : vtv) {
        otherEnds[branch.nvn].push_back(branch.nvk);
        // A branch from a node to itself is listed once, not twice.
        if (branch.nvk != branch.nvn)
            otherEnds[branch.nvk].push_back(branch.nvn);
    }
    return otherEnds;
}

constexpr int laidOutBus = 2;
constexpr Cell startingCell{5, 5};
constexpr int neighbourDistance = 2; ///< columns
constexpr int rowsTried = 99;

constexpr char noNodes[] = "Нет узлов!";
constexpr char noBranches[] = "Нет включенных ветвей!";

void straighten(Branch& branch) {
    branch.line_pol = BranchShape::Arms;
    branch.diff_h = branch.diff_v = branch.diff_h2 = branch.diff_v2 = branch.text_h = branch.text_v = 0;
}

struct Placing {
    RowId node;
    Cell cell;
};

/// The first unplaced neighbour of the first placed node that has one. It is offered the cell to the right of
/// that node, as many rows down as the node has neighbours before it.
std::optional<Placing> nextToPlace(const Tables& tables) {
    auto otherEnds = otherEndsByNode(tables.vtv);
    for (const Node& node : tables.uzl) {
        if (!cellOf(node).placed())
            continue;
        Cell cell = cellOf(node) + Cell{neighbourDistance, 0};
        // With the node at column 5, row 5, the first neighbour is offered column 7, row 5. If
        // that neighbour already has a cell, the next one is offered row 6. Parallel branches list
        // their neighbour repeatedly, and each entry moves the offer down.
        for (const int number : otherEnds[node.n_uzl])
            for (const RowId neighbour : tables.uzl.under({number})) {
                if (!cellOf(tables.uzl[neighbour]).placed())
                    return Placing{neighbour, cell};
                ++cell.row;
            }
    }
    return std::nullopt;
}

void place(UndoJournal& journal, Table<Node>& uzl, Placing placing) {
    const std::set<Cell> taken = takenCells(uzl);
    // Moves down from the offered cell, at most 99 rows, and takes the cell reached by then.
    for (int tried = 0; tried < rowsTried && taken.contains(placing.cell); ++tried)
        ++placing.cell.row;
    // Both coordinates go into one step, so a single undo takes the node off its cell.
    journal.openStep();
    journal.set(uzl, placing.node, &Node::poz_h, placing.cell.column);
    journal.set(uzl, placing.node, &Node::poz_v, placing.cell.row);
}

} // namespace

std::optional<int> graf(Context& context) {
    Tables& tables = context.tables;
    if (!context.user.agrees({"Существующая графическая схема будет изменена\nПродолжить?"}))
        return std::nullopt;
    if (tables.uzl.isEmpty() || tables.vtv.isEmpty()) {
        context.user.notice(tables.uzl.isEmpty() ? noNodes : noBranches);
        return std::nullopt;
    }

    const std::vector<Node> nodes = tables.uzl.rows();
    const std::vector<Cell> cells = layOutInLevels({nodes, tables.vtv.rows()});
    // The cells come in the order of `nodes`, so this iterator relies on changeAll visiting the
    // rows in that same order.
    auto cell = cells.begin();
    changeAll(tables.uzl, [&](Node& node) {
        putInCell(node, *cell++);
        node.bus_s = laidOutBus;
    });
    changeAll(tables.vtv, straighten);
    return nodes[layoutRoot(nodes)].n_uzl;
}

std::optional<int> graf0(Context& context, UndoJournal& journal, const std::function<int()>& askStart) {
    Table<Node>& uzl = context.tables.uzl;
    const auto placed = std::ranges::count_if(uzl, [](const Node& node) { return cellOf(node).placed(); });
    // An empty table also lands here, as 0 equals 0, so the branches below can count on at least
    // one node.
    if (placed == uzl.count()) {
        context.user.notice(uzl.recordCount() == 0 ? noNodes : "Все узлы расставлены!");
    } else if (placed == 0) {
        const int number = askStart();
        const RowId start = uzl.find({number});
        // A number that no node has falls back to the first row.
        place(journal, uzl, {start == noRow ? uzl.begin().id() : start, startingCell});
        return number;
    } else if (context.tables.vtv.isEmpty()) {
        context.user.notice(noBranches);
    } else if (const std::optional<Placing> next = nextToPlace(context.tables)) {
        place(journal, uzl, *next);
        return uzl[next->node].n_uzl;
    }
    return std::nullopt;
}

} // namespace tiz::tizoc
