/*
 * Plays mouse gestures on the editor and checks what they do to the tables, the scene and the undo
 * journal. What a press means depends on the adding mode, on what lies under the pointer and on
 * any selection made before, so the order of the drags matters. Tests that change a table directly
 * refresh the editor before pointing, because gestures work on the drawn scene.
 */
#include "tizoc/diagram/diagram_fixture.h"

namespace tiz::tizoc {
namespace {

using namespace diagram;

// Each test starts from the chain of four nodes, with no adding mode on.
struct Gestures : DiagramFixture {
    Gestures() { openChain(); }

    const Branch& lastBranch() const { return tables.vtv[tables.vtv.recordCount()]; }

    // Sets the mode each time, as a successful addition switches it off. The release is 10 pixels
    // off the centre, so the end has to snap to its node.
    void drawBranch(Cell from, Cell to) {
        state.padduzl = AddMode::Branch;
        drag(at(from), at(to) + QPointF(-10, -10));
    }
};

TEST_F(Gestures, AFrameMovesItsNodesUnlessTheirCellsAreTakenOrOffTheGrid) {
    const auto moveFirstTwo = [&](Cell shift) {
        select(cell(1), cell(2));
        drag(at(cell(1)), at(cell(1) + shift));
    };
    // Node 2 would land on node 3 in (6, 2). Node 1 would only take the cell that node 2 leaves.
    moveFirstTwo({2, 0});
    // Both nodes would go to row 0, which is off the grid.
    moveFirstTwo({0, -2});
    EXPECT_EQ(user.statuses.count("Невозможно переместить выделенную область на занятое поле или вне экрана"),
              2);
    EXPECT_FALSE(editor.journal().canUndo());
    moveFirstTwo({-1, 3});
    EXPECT_EQ(cell(1), (Cell{1, 5}));
    EXPECT_EQ(cell(2), (Cell{3, 5}));
}

TEST_F(Gestures, AFrameRoundASegmentBendsItOrItsWholeBranch) {
    state.view.pcntv = false;
    editor.zoomTo(Zoom::Percent50);
    // The first drag frames a piece of the branch and the second moves it by 5 and 10 pixels. At
    // half size these count as 10 and 20 in the stored offsets.
    const auto bend = [&](QPointF point) {
        drag(point - QPointF(8, 8), point + QPointF(8, 8));
        drag(point, point + QPointF(5, 10));
        const Branch& branch = tables.vtv[3];
        return std::array{branch.diff_h, branch.diff_v, branch.diff_h2, branch.diff_v2};
    };
    state.psector = false;
    // Only the upright segment moves, so the vertical part of the drag has no effect.
    EXPECT_EQ(bend(at({6, 3})), (std::array<double, 4>{10, 0, 0, 0}));
    state.psector = true;
    // The segment now stands 5 pixels to the right, so the frame has to follow it. The whole
    // branch moves: diff_h goes from 10 to 20, and both vertical offsets become 20.
    EXPECT_EQ(bend(at({6, 3}) + QPointF(5, 0)), (std::array<double, 4>{20, 20, 0, 20}));
}

TEST_F(Gestures, ANewBranchStartsAtTheHigherVoltage) {
    state.defaults.m_markal = "АС-95";
    state.defaults.m_markat = "ТДН";
    // Drawn from the 10.5 kV node to the 110 kV one, but stored the other way round, as the ratio
    // is 10.5 / 110.
    drawBranch({6, 4}, {2, 2});
    EXPECT_EQ(ends().back(), std::pair(1, 4));
    EXPECT_DOUBLE_EQ(lastBranch().kt1, 10.5 / 110);
    EXPECT_EQ(lastBranch().marka, "ТДН");
    EXPECT_EQ(lastBranch().dlina, 1) << "one unit";
    EXPECT_EQ(lastBranch().name_vet, "Узел 1-Узел 4");

    for (const auto& [kV, text] : {std::pair(10.5, "10"), {0, "0"}}) {
        tables.uzl.edit(1).unom = tables.uzl.edit(3).unom = kV;
        drawBranch({2, 2}, {6, 2});
        // With equal voltages the node where the drag ended becomes the start, and the branch is a
        // line.
        EXPECT_EQ(ends().back(), std::pair(3, 1));
        EXPECT_TRUE(lastBranch().isLine());
        EXPECT_EQ(lastBranch().marka, "АС-95");
        EXPECT_EQ(lastBranch().unom, text);
    }
}

TEST_F(Gestures, AFailedAdditionKeepsItsMode) {
    drawBranch({2, 2}, {2, 2});
    // There is no node near (9, 9), and the attempt before ended on its own start. Neither adds a
    // branch.
    drawBranch({2, 2}, {9, 9});
    EXPECT_EQ(user.statuses.back(), "Выберите точку, находящуюся ближе к узлу");
    EXPECT_EQ(tables.vtv.count(), 3);
    // Any mode that is on is switched off by this call. The result None shows that the branch mode
    // had survived both failures.
    editor.toggleAddMode(AddMode::Node);
    EXPECT_EQ(state.padduzl, AddMode::None);

    editor.toggleAddMode(AddMode::Node);
    const QPointF besideFirst = at({2, 2}) - QPointF(20, 20);
    // Within node 1's cell though 20 pixels off its centre, so it is taken, and the mode stays on
    // for the next click.
    drag(besideFirst, besideFirst);
    EXPECT_EQ(user.statuses.back(), "Эта точка занята");
    drag({3, 230}, {3, 230});
    EXPECT_EQ(cell(5), (Cell{1, 4})) << "a click in the margin";
    EXPECT_EQ(state.padduzl, AddMode::None);
}

TEST_F(Gestures, AFragmentIsPastedWithItsInnerBranchesOnly) {
    tables.vtv.edit(3).diff_h = 20; // its upper arm lies wholly inside the frame
    editor.refresh();
    select({4, 2}, {6, 2});
    choose(at({5, 2}), "Копировать фрагмент");
    choose(at({5, 4}), "Вставить фрагмент");
    // Nodes 2 and 3 are copied as 5 and 6 together with branch 2-3. Branch 3-4 stays out because
    // node 4 is not in the frame.
    EXPECT_EQ(ends(), (Ends{{1, 2}, {2, 3}, {3, 4}, {5, 6}}));
    EXPECT_EQ(cell(5), (Cell{7, 4})) << "moved right, past node 4";
    EXPECT_EQ(cell(6), (Cell{9, 4}));

    // a clipboard kept from an earlier run, with branches out of the fragment and onto one node
    tables.buffv.append(line(1, 3, 1, 2));
    tables.buffv.append(line(2, 2, 1, 2));
    choose(at({5, 6}), "Вставить фрагмент");
    // Neither of the two appended rows is pasted; only 7-8 is new.
    EXPECT_EQ(ends(), (Ends{{1, 2}, {2, 3}, {3, 4}, {5, 6}, {7, 8}}));
}

TEST_F(Gestures, DeletingAFragmentTakesEveryBranchOfItsNodes) {
    tables.vtv.edit(1).diff_v = tables.vtv.edit(1).diff_v2 = 60; // drawn clear of the frame
    editor.refresh();
    select({4, 2}, {4, 2});
    // Branch 1 is outside the frame but ends at node 2. Left behind, it would point to a node that
    // no longer exists.
    choose(at({4, 2}), "Удалить фрагмент");
    EXPECT_EQ(ends(), (Ends{{3, 4}}));
    EXPECT_EQ(scene().shaps.size(), 3u);
}

TEST_F(Gestures, LabelsMoveAndHideUndoablyButABusStaysStretched) {
    // The label has stepped off its node's symbol; the offset keeps it where it is dropped.
    const QPointF spacing = scene().labs[0].spacing;
    const QPointF label = scene().labs[0].box.center();
    drag(label, label + QPointF(7, 40));
    drag(label + QPointF(7, 40), {}, Qt::RightButton);
    // The wheel stretches the bus but adds no step. So the two undos below reach the hiding and
    // the move, and bus_s stays at 1.
    editor.turnWheel(0, +1);
    EXPECT_EQ(std::tuple(node(1).text_h, node(1).text_v, node(1).pr_text),
              std::tuple(7 + spacing.x(), 40 + spacing.y(), 1));
    editor.undo();
    editor.undo();
    EXPECT_EQ(std::tuple(node(1).text_v, node(1).pr_text, node(1).bus_s), std::tuple(0, 0, 1));
}

// The label is drawn off its symbol to begin with. A click without movement must not store that
// distance as an offset, nor leave a step.
TEST_F(Gestures, ADoubleClickOnALabelIsNoEditToUndo) {
    const QPointF label = scene().labs[0].box.center();
    drag(label, label);
    drag(label, label);
    EXPECT_FALSE(editor.journal().canUndo());
    EXPECT_EQ(std::pair(node(1).text_h, node(1).text_v), std::pair(0.0, 0.0));
}

TEST_F(Gestures, ALabelDraggedOutOfTheWindowStaysAtItsEdge) {
    const QPointF corner = scene().labs[0].box.topLeft();
    // The pointer holds the label 5 pixels inside its corner, so when it stops at the edge the
    // corner is already outside.
    drag(corner + QPointF(5, 5), {-400, corner.y() + 5});
    const QRectF dropped = scene().labs[0].box;
    ASSERT_LT(dropped.left(), 0) << "the pointer stopped at the edge, the label's corner beyond it";
    editor.refresh();
    EXPECT_EQ(scene().labs[0].box, dropped.translated(-dropped.left(), 0)) << "whole, at the window's edge";
}

TEST_F(Gestures, SelectionIsFreeAgainAfterAStillRightClickOrAClosedCard) {
    // Tells whether a frame round node 1 selects exactly that node.
    const auto selects = [&] {
        select({2, 2}, {2, 2});
        return editor.stage().selection().nodes == std::vector{1};
    };
    drag(at({9, 9}), at({9, 9}), Qt::RightButton);
    EXPECT_TRUE(selects());
    // The first check left node 1 selected, and the next one must not take that for its own
    // result.
    editor.refresh();
    // This right click opens the card of node 4, and no frame can be drawn until the card is
    // reported closed.
    drag(at({6, 4}), at({6, 4}), Qt::RightButton);
    EXPECT_FALSE(selects());
    editor.dialogClosed();
    EXPECT_TRUE(selects());
}

TEST_F(Gestures, TheScrollPositionFollowsDragsAndZoomAndOutlivesTheWindow) {
    // The far node makes the drawing wide enough to scroll.
    putInCell(tables.uzl.edit(4), {60, 2});
    editor.refresh();
    for (int step = 0; step < 5; ++step)
        drag({600, 500}, {599, 500}, Qt::RightButton);
    editor.zoomTo(Zoom::Percent150);
    EXPECT_EQ(scene().viewport.scroll, (Scroll{6, 0}));
    // The scroll is scaled with the zoom: 6 at 150% becomes 4 at 100%.
    editor.zoomTo(Zoom::Percent100);
    editor.close();

    // A second diagram on the same state, which is where the closed one left its position.
    NetworkDiagram viewer(context, state, DiagramMode::View);
    viewer.refresh();
    EXPECT_EQ(viewer.stage().viewport().scroll, (Scroll{4, 0}));
}

TEST_F(Gestures, ANodeToLookAtStaysInViewWhileTheWindowTakesItsSize) {
    putInCell(tables.uzl.edit(4), {6, 400});
    state.lookAt = 4;
    editor.refresh();
    // The window may change its size several times after opening, and each size needs a new scroll
    // to keep row 400 in view.
    for (const QSize form : {QSize(1364, 665), QSize(640, 480), QSize(1900, 1000), QSize(1364, 602)}) {
        editor.resize(form);
        EXPECT_TRUE(QRectF(QPointF(), form).contains(at({6, 400}))) << form.width() << " x " << form.height();
    }
}

TEST_F(Gestures, AFoundNodeStaysRedWhileTheWindowTakesANewSize) {
    const auto redNodes = [&] {
        std::vector<int> red;
        for (const NodeShape& node : scene().shaps)
            if (node.colour == c_red && node.nomer != 1) // the balancing node is red anyway
                red.push_back(node.nomer);
        return red;
    };
    putInCell(tables.uzl.edit(4), {40, 30});
    editor.showFound(4);
    for (const QSize form : {QSize(1364, 646), QSize(640, 480), QSize(1900, 1000)}) {
        editor.resize(form);
        EXPECT_EQ(redNodes(), std::vector{4}) << form.width() << " x " << form.height();
    }
    // The red mark is not stored in the tables, so a plain refresh draws the node in its own
    // colour again.
    editor.refresh();
    EXPECT_EQ(redNodes(), std::vector<int>{}) << "until the next refresh";
}

} // namespace
} // namespace tiz::tizoc
