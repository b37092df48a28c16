/*
 * Checks where nodes are placed on the diagram grid, first with layOutTree on bare lists of
 * branches, then with graf and graf04 on tables of sections and nodes. A cell is a column and a
 * row, and columns grow along the path away from the supply at node 0. Small cases compare exact
 * cells, while random trees and the demo folder are checked only for nodes that are unplaced or
 * share a cell.
 */
#include "platform/diagram/placement.h"
#include "support/printers.h"
#include "tiz10/diagram/layout.h"
#include "tiz10/diagram/tree_layout.h"
#include "tiz10/support/test_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace tiz::tiz10 {
namespace {

using diagram::Cell;
using Cells = std::map<int, Cell>;

const KeyChain feederKey{1, 1, 1, 1};

// A number that occurs twice fails the test here, and the map keeps the first cell; otherwise a
// duplicated node would go unnoticed behind its twin.
template <class Node>
Cells cellsOf(const std::vector<Node>& nodes) {
    Cells cells;
    for (const Node& node : nodes)
        EXPECT_TRUE(cells.emplace(node.nyzl, diagram::cellOf(node)).second)
            << "node " << node.nyzl << " twice";
    return cells;
}

// An unplaced cell fails as well as a shared one. The check of placed() comes first, so unplaced
// cells never enter the set.
void expectApart(const Cells& cells) {
    std::set<Cell> taken;
    for (const auto& [number, cell] : cells)
        EXPECT_TRUE(cell.placed() && taken.insert(cell).second) << "node " << number;
}

// The name marks nodes that were stored before the layout ran, so a test can tell a kept row from
// a new one.
FeederNode storedNode(int number, Cell cell, const KeyChain& key = feederKey) {
    FeederNode node;
    setKey(node, key);
    node.nyzl = number;
    node.nazv = "старый";
    diagram::putInCell(node, cell);
    return node;
}

TEST(TreeLayout, StacksChainsAroundTheTrunk) {
    // Alone, these six nodes stand in row 2, node n in column n + 1. Each case adds its branches
    // to this path.
    const std::vector<LayoutBranch> trunk{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    // Only the telling nodes are listed in expected; the others are not compared. In the case of
    // the marked branch, node 8 takes row 2 and its chain row 3, which pushes the trunk from row 2
    // down to row 4.
    const struct {
        const char* what;
        std::vector<LayoutBranch> added;
        Cells expected;
    } cases[] = {
        {"one path", {}, {{0, {1, 2}}, {1, {2, 2}}, {5, {6, 2}}}},
        {"a lone node stands under its fork", {{1, 6}}, {{6, {2, 3}}}},
        {"two single nodes keep their column", {{1, 6}, {1, 7}}, {{6, {3, 3}}, {7, {3, 4}}}},
        // The supply's own column would draw the line to the second through the first.
        {"so do two that hang from the supply", {{0, 6}, {0, 7}}, {{6, {2, 3}}, {7, {2, 4}}}},
        {"the later fork is nearer",
         {{1, 6}, {6, 7}, {2, 8}, {8, 9}},
         {{8, {4, 3}}, {6, {3, 4}}, {7, {4, 4}}}},
        {"chains that do not meet share a row", {{1, 6}, {6, 7}, {4, 8}}, {{7, {4, 3}}, {8, {5, 3}}}},
        {"a chain keeps clear of the line to another",
         {{1, 6}, {6, 7}, {3, 8}, {3, 9}},
         {{8, {5, 3}}, {7, {4, 5}}}},
        {"parallel sections and rings change nothing",
         {{2, 1}, {3, 3}, {1, 6}, {6, 2}},
         {{5, {6, 2}}, {6, {2, 3}}}},
        {"a marked branch goes up whole",
         {{1, 6}, {6, 7}, {6, 8, true}},
         {{0, {1, 4}}, {7, {4, 3}}, {8, {3, 2}}}},
        {"cut-off nodes get no column", {{8, 9}}, {{0, {1, 1}}, {9, {0, 2}}}},
    };
    for (const auto& one : cases) {
        std::vector<LayoutBranch> branches = trunk;
        branches.insert(branches.end(), one.added.begin(), one.added.end());
        const Cells cells = layOutTree(branches).cells;
        for (const auto& [number, cell] : one.expected)
            EXPECT_EQ(cells.at(number), cell) << one.what << ", node " << number;
    }
}

TEST(TreeLayout, NoNodesOfALargeTreeOverlap) {
    // The fixed seed gives the same trees on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The reach limits how far back a parent may lie: 3 gives long chains, 1000 gives many
    // branches from early nodes.
    for (const unsigned reach : {3U, 30U, 1000U}) {
        std::vector<LayoutBranch> branches{{0, 1}};
        for (unsigned node = 2; node <= kol_uzl; ++node) {
            // The parent always exists already and is never node 0. For node 5 and a reach of 3
            // the remainder is 0 to 2, so the parent is 4, 3 or 2; for node 2 it can only be 1.
            const auto parent = node - 1 - random() % std::min(node - 1, reach);
            branches.push_back({static_cast<int>(parent), static_cast<int>(node), random() % 40 == 0});
        }
        expectApart(layOutTree(branches).cells);
    }
}

TEST(Layout, CompletingKeepsValidCellsAndTouchesNoOtherFeeder) {
    Table<FeederSection> sections;
    // Row ids count from 1, so id 4 edited below is section 4-5.
    sections.appendAll({wire(0, 4), wire(7, 4), transformer(7, 9), wire(4, 5), wire(5, 6)});
    sections.edit(4).name = "первый";
    sections.edit(4).name1 = "второй";
    Table<FeederNode> nodes;
    // Node 4 has a valid cell and keeps it. Node 6 has column 0, which counts as unplaced, and
    // gets a new cell. Node 9 is only the far end of a transformer and loses its row, but the node
    // 9 of the other feeder stays.
    nodes.appendAll({storedNode(4, {3, 2}), storedNode(6, {0, 5}), storedNode(9, {8, 8}),
                     storedNode(9, {0, 0}, {1, 1, 1, 2})});

    graf(sections, nodes, feederKey, 10, Layout::Complete);

    // Node 5 would stand where node 4 was put by hand; node 7 only starts sections.
    const std::vector<FeederNode> own = nodes.rows(nodes.under(feederKey));
    EXPECT_EQ(cellsOf(own), (Cells{{0, {1, 2}}, {4, {3, 2}}, {5, {3, 3}}, {6, {4, 2}}, {7, {2, 3}}}));
    EXPECT_EQ(own[0].nazv, "старый");
    // A new node takes its name from the section: name1 belongs to the end of section 4-5, that
    // is, to node 5.
    EXPECT_EQ(own[2].nazv, "второй");
    EXPECT_EQ(own[2].unom, 10);
    EXPECT_EQ(nodes.under({1, 1, 1, 2}).size(), 1U);
}

TEST(Layout, RebuildingReplacesEveryNodeUnlessThereAreNoLines) {
    Table<FeederSection> sections;
    sections.append(transformer(0, 2));
    Table<FeederNode> nodes;
    nodes.append(storedNode(1, {9, 9}, {2, 2, 2, 2}));
    // With a transformer and no line there is nothing to lay out, and the table must stay as it
    // was.
    graf(sections, nodes, feederKey, 10, Layout::Rebuild);
    EXPECT_EQ(cellsOf(nodes.rows()), (Cells{{1, {9, 9}}}));

    sections.append(wire(0, 1));
    // Rebuilding empties the whole table, even of the node stored under another key, unlike
    // completing. Node 2 at the end of the transformer gets no row.
    graf(sections, nodes, feederKey, 10, Layout::Rebuild);
    EXPECT_EQ(cellsOf(nodes.rows()), (Cells{{0, {1, 2}}, {1, {2, 2}}}));
}

// The sections are copied out for one key, but nodes is the shared table of all schemes, so the
// callers must complete and not rebuild: a rebuild would wipe out the nodes of the others.
template <class Section, class Node, class LayOut>
void expectDemoApart(const KeyChain& key, const Table<Section>& stored, Table<Node>& nodes, LayOut layOut) {
    Table<Section> sections;
    sections.appendAll(stored.rows(stored.under(key)));
    layOut(sections);
    expectApart(cellsOf(nodes.rows(nodes.under(key))));
}

TEST(Layout, EveryDemoSchemeIsLaidOutWithoutOverlaps) {
    TestFolder demo(FolderContent::Demo);
    Tables& tables = demo.tables;
    for (const Feeder& feeder : tables.fider)
        expectDemoApart(feeder.feederKey(), tables.uch_fid, tables.uch_uzf, [&](const auto& sections) {
            graf(sections, tables.uch_uzf, feeder.feederKey(), feeder.unom, Layout::Complete);
        });
    for (const Line04& line : tables.fid04)
        expectDemoApart(line.lineKey(), tables.uch_04, tables.uch_u04, [&](const auto& sections) {
            graf04(sections, tables.uch_u04, line.lineKey(), Layout::Complete);
        });
    // Without low-voltage nodes in the demo folder the second loop would prove nothing.
    EXPECT_FALSE(tables.uch_u04.isEmpty());
}

} // namespace
} // namespace tiz::tiz10
