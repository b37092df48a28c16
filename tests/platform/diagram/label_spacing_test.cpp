#include "platform/diagram/label_spacing.h"

#include <gtest/gtest.h>

#include <optional>

namespace tiz::diagram {
namespace {

/// A window of 7 × 7 cells of 180 × 120 px: 1260 × 840 px.
Scene emptyScene() {
    Scene scene;
    scene.viewport = {{1270, 914}, {180, 120, 1}, {}};
    return scene;
}

Label label(QRectF box, LabelOwner owner = LabelOwner::Branch, RowId record = 1) {
    return {box, c_black, "text", {}, owner, record};
}

const QRectF box(100, 100, 60, 28);

TEST(LabelSpacing, AParallelCopyStepsAsideJustFarEnough) {
    Scene scene = emptyScene();
    scene.labs = {label(box, LabelOwner::Branch, 1), label(box, LabelOwner::Branch, 2)};
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs[0].box, box);
    const QPointF moved = scene.labs[1].box.topLeft() - box.topLeft();
    EXPECT_EQ(moved.x(), 0);
    EXPECT_EQ(std::abs(moved.y()), 28 + 2); // its height and the gap
}

TEST(LabelSpacing, TheLargerLabelKeepsItsPlaceAndTheSmallerGivesWay) {
    Scene scene = emptyScene();
    const QRectF large(100, 100, 60, 84);
    scene.labs = {label(box.translated(10, 10), LabelOwner::Node), label(large, LabelOwner::Branch)};
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs[1].box, large);
    EXPECT_FALSE(scene.labs[0].box.intersects(large));
}

TEST(LabelSpacing, OfTwoAsLargeTheEarlierKeepsItsPlace) {
    Scene scene = emptyScene();
    scene.labs = {label(box.translated(10, 10), LabelOwner::Branch), label(box, LabelOwner::Node)};
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs[0].box, box.translated(10, 10));
    EXPECT_FALSE(scene.labs[1].box.intersects(scene.labs[0].box));
}

TEST(LabelSpacing, NoLabelCoversASymbol) {
    Scene scene = emptyScene();
    scene.shaps.push_back({QRectF(120, 110, 8, 8)});
    scene.pic.push_back({QRectF(300, 300, 32, 80)});
    scene.labs = {label(box, LabelOwner::Node), label(QRectF(280, 320, 60, 14)),
                  label(QRectF(500, 500, 60, 14))};
    keepLabelsApart(scene);
    EXPECT_FALSE(scene.labs[0].box.intersects(scene.shaps[0].box));
    EXPECT_FALSE(scene.labs[1].box.intersects(scene.pic[0].box));
    EXPECT_EQ(scene.labs[2].box, QRectF(500, 500, 60, 14)); // it was clear of everything
}

TEST(LabelSpacing, OfTwoEqualMovesTheOneThatCrossesNoLineIsTaken) {
    // Up and down are as near; a line lies on one side.
    for (const double lineY : {90.0, 145.0}) {
        Scene scene = emptyScene();
        scene.lins.push_back({QLineF(0, lineY, 400, lineY), {}, {}, 7});
        scene.labs = {label(box, LabelOwner::Node), label(box)};
        keepLabelsApart(scene);
        EXPECT_EQ(scene.labs[1].box.top(), lineY < box.top() ? box.bottom() + 2 : box.top() - 30) << lineY;
    }
}

TEST(LabelSpacing, ALabelStaysInTheWindow) {
    Scene scene = emptyScene();
    const QRectF corner(0, 0, 60, 28);
    scene.labs = {label(corner, LabelOwner::Node), label(corner)};
    keepLabelsApart(scene);
    EXPECT_TRUE(QRectF(0, 0, 1260, 840).contains(scene.labs[1].box));
    EXPECT_FALSE(scene.labs[1].box.intersects(corner));
}

TEST(LabelSpacing, ALabelThatReachesBeyondTheWindowIsMovedWhollyIntoIt) {
    Scene scene = emptyScene(); // 1270 px wide
    scene.labs = {label({1240, 500, 60, 14}, LabelOwner::Node)};
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs[0].box, QRectF(1210, 500, 60, 14));
}

TEST(LabelSpacing, TheGridsNumbersComeFirstAndBlankHandlesAreLeftAlone) {
    Scene scene = emptyScene();
    const QRectF number(55, 30, 18, 15);
    scene.labs = {label(number.translated(5, 5)), label(number, LabelOwner::Branch, 0),
                  label(number.translated(2, 0), LabelOwner::Branch, 0), label(number)};
    scene.labs[3].text = " ";
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs[1].box, number);
    EXPECT_FALSE(scene.labs[2].box.intersects(number)) << "the second of two numbers gives way";
    EXPECT_EQ(scene.labs[3].box, number);
    EXPECT_FALSE(scene.labs[0].box.intersects(scene.labs[1].box) ||
                 scene.labs[0].box.intersects(scene.labs[2].box));
}

TEST(LabelSpacing, ALabelWithNoRoomNearItIsLeftOutAndShownOnHoverOverItsOwner) {
    Scene scene = emptyScene();
    for (double x = 0; x + 30 <= 1270; x += 34) // the whole window, its edges too
        for (double y = 0; y + 16 <= 914; y += 20)
            scene.labs.push_back(label({x, y, 30, 16}, LabelOwner::Node));
    const std::size_t crowd = scene.labs.size();
    scene.lins.push_back({QLineF(600, 420, 700, 420), {}, "Ветвь 1-2", 1});
    scene.labs.push_back({{600, 400, 28, 14}, c_black, " I=5 A", "Ветвь 1-2", LabelOwner::Branch, 1});
    keepLabelsApart(scene);
    EXPECT_EQ(scene.labs.size(), crowd);
    EXPECT_EQ(scene.lins[0].tip, "Ветвь 1-2\n I=5 A");
}

/// A label of a node is pushed off its place by a larger one, which claims first.
struct LeaderCase {
    const char* what;
    QRectF larger;                ///< the box that takes the label's place
    QRectF home;                  ///< where the label would stand
    QRectF symbol;                ///< what it names
    std::optional<QRectF> other;  ///< another node
    QRectF placed;                ///< where the label ends
    std::optional<QLineF> leader; ///< from the label's facing edge to its symbol's middle line
};

TEST(LabelSpacing, ALabelTakenFromItsSymbolIsTiedToItByALeader) {
    const QRectF node(100, 100, 10, 10);  // its middle line runs level at 105
    const QRectF tall(100, 100, 32, 200); // its middle line runs down at 116
    const LeaderCase cases[] = {
        // Up by 31 px, the nearest free place: 27 px above the node's line and 5 px to its right.
        {"far from it",
         {115, 80, 100, 60},
         {115, 95, 40, 14},
         node,
         {},
         {115, 64, 40, 14},
         QLineF(115, 78, 110, 105)},
        // Up by 1 px, still 3 px from it.
        {"close by", {113, 115, 60, 20}, {113, 100, 40, 14}, node, {}, {113, 99, 40, 14}, {}},
        // Up by 30 px, past the top of a tall symbol: as near to its line as before (24.1 px against 24) but
        // 104.8 px from its centre against 75.9, so no longer read as beside it.
        {"along it",
         {140, 100, 60, 40},
         {140, 100, 60, 28},
         tall,
         {},
         {140, 70, 60, 28},
         QLineF(140, 98, 116, 100)},
        // Down by 30 px it would stand 16 px from another node's line and 24 px from its own: it goes up by
        // 50 px instead, where it is 32.6 px from its own and far from the other's.
        {"by another",
         {140, 80, 60, 48},
         {140, 100, 60, 28},
         tall,
         QRectF(150, 170, 20, 8),
         {140, 50, 60, 28},
         QLineF(140, 78, 116, 100)},
    };
    for (const LeaderCase& one : cases) {
        Scene scene = emptyScene();
        scene.shaps.push_back({one.symbol});
        if (one.other)
            scene.shaps.push_back({*one.other});
        scene.labs = {label(one.larger, LabelOwner::Branch, 1), label(one.home, LabelOwner::Node, 2)};
        scene.labs[1].symbol = one.symbol;
        keepLabelsApart(scene);
        EXPECT_EQ(scene.labs[1].box, one.placed) << one.what;
        EXPECT_EQ(scene.labs[1].leader, one.leader) << one.what;
        EXPECT_FALSE(scene.labs[0].leader) << one.what << ": the larger one kept its place";
    }
}

TEST(LabelSpacing, ALabelThatKeepsItsPlaceHasNoLeaderHoweverFarItsSymbol) {
    Scene scene = emptyScene();
    scene.shaps.push_back({QRectF(100, 100, 10, 10)});
    scene.labs = {label({400, 400, 40, 14}, LabelOwner::Node)};
    scene.labs[0].symbol = scene.shaps[0].box;
    keepLabelsApart(scene);
    EXPECT_FALSE(scene.labs[0].leader);
}

} // namespace
} // namespace tiz::diagram
