/*
 * Supplies the diagram tests with a folder of tables and an editor driven directly by calls, so
 * gestures need no window. A test opens a network, acts through the mouse helpers or the editor,
 * and compares cells, branch ends or the scene. Points are in pixels and depend on the current
 * scroll and zoom, so they are taken from the scene when needed.
 */
#pragma once

#include "support/printers.h"
#include "tizoc/diagram/network_diagram.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tizoc {

using diagram::Cell;

inline Node placed(Node node, Cell cell) {
    diagram::putInCell(node, cell);
    return node;
}

/// A folder with an open editor, and no windows.
struct DiagramFixture : testing::Test, TestFolder {
    using Ends = std::vector<std::pair<int, int>>;

    // The tables are filled before the editor starts anew, so it starts on the network the test
    // will use.
    void open(const Network& network) {
        setNetwork(network);
        editor.startAnew();
    }

    /// Nodes 1, 2, 3 of 110 kV in a row, joined by lines, and node 4 behind a transformer below node 3.
    void openChain() {
        // Neighbours are two columns apart, which leaves (3, 2) and (5, 2) free for pointing at
        // the lines between them.
        open({{placed(balancingNode(1), {2, 2}), placed(loadNode(2), {4, 2}), placed(loadNode(3), {6, 2}),
               placed(loadNode(4, 10.5), {6, 4})},
              {line(1, 2, 1, 2), line(2, 3, 1, 2), transformer(3, 4, 0.1)}});
    }

    // Pairs come in table order with the start node first, so a branch turned round or added
    // elsewhere compares as different.
    Ends ends() const {
        Ends all;
        for (const Branch& branch : tables.vtv)
            all.emplace_back(branch.nvn, branch.nvk);
        return all;
    }

    Cell cell(int number) const { return diagram::cellOf(node(number)); }
    const diagram::Scene& scene() const { return editor.stage().scene(); }
    QPointF at(Cell cell) const { return scene().viewport.centre(cell); }

    // Only the left button reports the movement; with another button the editor sees a press and a
    // release.
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
        editor.press(button, from);
        if (button == Qt::LeftButton)
            editor.drag(to);
        editor.release(button, to);
    }

    // Draws the frame 30 pixels beyond the cell centres sideways and 25 up and down, so give the
    // upper left cell first.
    void select(Cell first, Cell last) { drag(at(first) - QPointF(30, 25), at(last) + QPointF(30, 25)); }

    // Runs the first entry with this text and stops. A missing entry fails the test but lets it go
    // on.
    void choose(QPointF point, const QString& entry) {
        for (const diagram::MenuItem& item : editor.press(Qt::MiddleButton, point))
            if (item.text == entry)
                return item.action();
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    // Must stay above the editor, which is built on it: members are built in the order of
    // declaration.
    DiagramState state;
    NetworkDiagram editor{context, state, diagram::DiagramMode::Edit};
};

} // namespace tiz::tizoc
