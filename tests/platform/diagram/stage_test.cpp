/*
 * Replays mouse gestures on a Stage that shows one small scene, then reads the outcome from its
 * selection and scene. A press fixes the starting point; the calls after it stretch a band that
 * marks nodes and segments, or drag the marked part or a label by the distance from that point.
 * The last test asks the hit functions about a copied scene, with no gesture.
 */
#include "platform/diagram/stage.h"

#include <gtest/gtest.h>

namespace tiz::diagram {
namespace {

/// Nodes 0, 1 and 2 in a row, 200 pixels apart, joined by the branches in rows 11 and 12.
class StageTest : public testing::Test {
protected:
    StageTest() {
        Scene scene;
        scene.viewport.form = {800, 600};
        // Each box is 8 px wide from 96 on, so the centres lie at x = 100, 300 and 500, where the
        // segments end.
        for (int node = 0; node < 3; ++node)
            scene.shaps.push_back({.box = QRectF(96 + 200 * node, 96, 8, 8), .nomer = node});
        scene.lins = {{.line = {100, 100, 300, 100}, .record = 11},
                      {.line = {300, 100, 500, 100}, .record = 12}};
        // The record is one more than the node's nomer: 2 ties this label to node 1.
        scene.labs = {{.box = {295, 90, 40, 14}, .text = "1", .record = 2}};
        stage.show(scene);
    }

    void band(QPointF from, QPointF to) {
        stage.press(from);
        stage.select(to);
    }

    Stage stage;
};

TEST_F(StageTest, ADragMovesTheEnclosedNodesAndOnlyTheMarkedEndsOfSegments) {
    // Drawn backwards, the band covers x from 250 to 550: nodes 1 and 2, and only the right end of
    // branch 11.
    band({550, 150}, {250, 50});
    EXPECT_EQ(stage.selection().nodes, (std::vector{1, 2}));
    EXPECT_EQ(stage.selection().touched, (std::vector<RowId>{11, 12}));
    EXPECT_EQ(stage.selection().enclosed, (std::vector<RowId>{12}));
    EXPECT_FALSE(stage.selection().picked);

    ASSERT_EQ(stage.hit({400, 120}).kind, Hit::Frame);
    stage.press({400, 120});
    stage.dragSelection({405, 130});
    // Offsets count from the press: (410, 170) less (400, 120) is (10, 50), and the earlier (5,
    // 10) is not added.
    stage.dragSelection({410, 170});
    EXPECT_EQ(stage.scene().lins[0].line, QLineF(100, 100, 310, 150));
    EXPECT_EQ(stage.scene().lins[1].line, QLineF(310, 150, 510, 150));
    EXPECT_EQ(stage.scene().shaps[0].box.center(), QPointF(100, 100));
    EXPECT_EQ(stage.scene().labs[0].box.topLeft(), QPointF(305, 140));
}

TEST_F(StageTest, ALeaderStaysThroughAClickAndGoesWhenItsLabelOrASelectionMoves) {
    Scene scene = stage.scene();
    const QLineF leader(300, 104, 300, 96);
    scene.labs[0].leader = leader;
    stage.show(scene);
    stage.press({300, 95});
    stage.grabLabel(0);
    stage.dropLabel({300, 95});
    EXPECT_EQ(stage.scene().labs[0].leader, leader) << "a click moves nothing";

    stage.press({300, 95});
    stage.grabLabel(0);
    stage.dragLabel({310, 95});
    EXPECT_FALSE(stage.scene().labs[0].leader);

    const QLineF outside(100, 130, 100, 104);
    scene.labs.push_back({.box = {80, 130, 40, 14},
                          .text = "0",
                          .record = 1,
                          .symbol = scene.shaps[0].box,
                          .leader = outside});
    stage.show(scene);
    band({550, 150}, {250, 50});
    stage.press({400, 120});
    stage.dragSelection({400, 120});
    EXPECT_EQ(stage.scene().labs[0].leader, leader) << "a drag that has not moved yet";
    stage.dragSelection({410, 130});
    EXPECT_FALSE(stage.scene().labs[0].leader);
    EXPECT_EQ(stage.scene().labs[1].leader, outside) << "node 0 and its label stay where they are";
}

TEST_F(StageTest, ABandWithoutNodesPicksSegmentsAndAClickClearsTheMarks) {
    band({150, 90}, {180, 110});
    ASSERT_TRUE(stage.selection().picked);
    EXPECT_EQ(stage.selection().picked->record, 11);
    band({700, 400}, {700, 400});
    EXPECT_TRUE(stage.selection().touched.empty());
    EXPECT_FALSE(stage.scene().lins[0].selected);
}

TEST_F(StageTest, ProximityAndStacking) {
    Scene scene = stage.scene();
    EXPECT_EQ(segmentNear(scene, {200, 106})->record, 11);
    EXPECT_EQ(segmentNear(scene, {200, 107}), nullptr);
    // Both segments end 3 px from here, and the later in the list wins.
    EXPECT_EQ(segmentNear(scene, {300, 103})->record, 12);
    // The box ends at x = 304: 14 px beyond it is within the reach of 15, exactly 15 is not.
    EXPECT_EQ(nodeNear(scene, {318, 100}, 15)->nomer, 1);
    EXPECT_EQ(nodeNear(scene, {319, 100}, 15), nullptr);
    // The point lies in the boxes of both the label and node 1, so the flag decides.
    EXPECT_EQ(hitTest(scene, {300, 100}).kind, Hit::Label);
    scene.nodesOnTop = true;
    EXPECT_EQ(hitTest(scene, {300, 100}).kind, Hit::Node);
}

} // namespace
} // namespace tiz::diagram
