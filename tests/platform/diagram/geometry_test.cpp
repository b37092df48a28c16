#include "platform/diagram/label_text.h"
#include "platform/diagram/scene.h"

#include <gtest/gtest.h>

namespace tiz::diagram {
namespace {

/// The drawing area of a 1280 × 1024 screen with cells of 180 × 120: 7 × 7 cells.
Viewport viewport(Scroll scroll = {}) {
    return {{1270, 914}, {180, 120, 1}, scroll};
}

TEST(LabelText, ShortensNumbersBySize) {
    EXPECT_EQ(sFormat(10), "10.0");
    EXPECT_EQ(sFormat(10.4), "10");
    EXPECT_EQ(sFormat(12.5), "13");
    EXPECT_EQ(sFormat(1), "1.00");
    EXPECT_EQ(sFormat(-0.001), "0.00");
    EXPECT_EQ(sFormat(125.4, -40.2), "125-J40");
    EXPECT_EQ(sFormat(0.5, 0), "0.50+J0.00");
}

TEST(Viewport, MapsCellsToPixelsAndBack) {
    EXPECT_EQ(viewport().centre({1, 1}), QPointF(50, 50));
    EXPECT_EQ(viewport().step(), QSizeF(252, 168));
    EXPECT_EQ(viewport({2, 1}).centre({4, 3}), QPointF(86, 122));
    EXPECT_EQ(viewport({2, 1}).nearestCell({170, 70}), (Cell{4, 3}));
    EXPECT_EQ(viewport().nearestCell({-200, 0}), (Cell{1, 1}));
    EXPECT_EQ(viewport().inCells({-90, 59}), (Cell{-1, 0}));
    EXPECT_EQ(viewport().limits({20, 7}), (Scroll{14, 5}));
}

TEST(Viewport, ScrollsToAnyCellEvenInATinyWindow) {
    for (const QSize form : {QSize(1270, 914), QSize(100, 100)})
        for (int index = 1; index < 40; ++index) {
            Viewport view{form, {180, 120, 1}, {}};
            view.scroll = view.scrollTo({index, index}, 5, 1);
            EXPECT_TRUE(view.showsNode({index, index})) << index;
        }
}

TEST(Viewport, KeepsAStripBesideTheMiniMapWhereItCostsLessAndStillReachesTheLastCell) {
    const QSize window(1356, 658);
    // The map's window, 6 px of clearance wider each way, is cut off along the right side or the bottom.
    const std::tuple<const char*, QRect, QSize> cases[] = {
        {"tall narrow: 1170 × 658 px against 1356 × 94", {1176, 100, 180, 558}, {1170, 658}},
        {"wide flat: 1356 × 534 px against 894 × 658", {900, 540, 456, 118}, {1356, 534}},
        {"square: 1046 × 658 px against 1356 × 348", {1052, 354, 304, 304}, {1046, 658}},
        {"hidden", {}, window},
        {"beyond the window", {1400, 0, 100, 100}, window},
        // 0 × 658 or 1356 × 0 px would be left; and down the left edge 1356 × 34 px, under half the window.
        {"moved to the top left corner", {0, 0, 180, 200}, window},
        {"moved down the left edge", {0, 40, 180, 558}, window},
    };
    for (const auto& [map, place, area] : cases)
        EXPECT_EQ(clearOf(window, place), area) << map;

    // 1170 px hold 6 cells of 180 px, so a step is 216 px and a diagram 20 cells wide scrolls to 20 × 5 / 6
    // = 16 steps, where the centre of its last column lies at 19 × 180 + 50 − 16 × 216 = 14 px.
    Viewport beside{clearOf(window, {1176, 100, 180, 558}), {180, 120, 1}, {}};
    EXPECT_EQ(beside.limits({20, 5}), (Scroll{16, 5}));
    beside.scroll = {16, 0};
    EXPECT_EQ(beside.centre({20, 1}).x(), 14);
    EXPECT_TRUE(beside.showsNode({20, 1}));
}

TEST(Scroll, MovesOneStepAgainstTheDragWithinItsLimits) {
    Scroll scroll{0, 3};
    EXPECT_FALSE(pScroll(scroll, {5, 4}, {0, 0}));
    EXPECT_FALSE(pScroll(scroll, {1, 1}, {-9, -9}));
    EXPECT_TRUE(pScroll(scroll, {5, 4}, {-500, -1}));
    EXPECT_EQ(scroll, (Scroll{1, 4}));
    EXPECT_TRUE(pScroll(scroll, {5, 4}, {1, -1}));
    EXPECT_EQ(scroll, (Scroll{0, 4}));
    EXPECT_EQ(Reg_vg({5, 7}, 120, 180), (Scroll{7, 10}));
}

TEST(MiniMap, AFifthOfTheWindowIsOneScrollStep) {
    const MiniMap map(200, {19, 4}, 5, viewport({1, 0}), viewport().form);
    EXPECT_EQ(map.size, QSizeF(195, 45));
    EXPECT_EQ(map.frame(), QRectF(15, 1, 60, 60));
    EXPECT_EQ(map.scrollAt({13, 0}), (Scroll{0, 0}));
    EXPECT_EQ(map.scrollAt({14, 28}), (Scroll{1, 2}));
}

TEST(MiniMap, ALargeDiagramGrowsItsMapSoThatItsCellsStayVisible) {
    const std::tuple<int, Cell, double> cases[] = {
        {200, {19, 4}, 10},            // the user's width: 200 px over 20 cells
        {100, {60, 80}, 3},            // 100 px would leave 1.2 px a cell
        {100, {40, 199}, 2},           // 3 px a cell would be 600 px: it stops at 400
        {500, {600, 10}, 500.0 / 601}, // the user asked for more than that
    };
    for (const auto& [width, extent, cellSize] : cases) {
        const MiniMap map(width, extent, 5, viewport(), viewport().form);
        EXPECT_DOUBLE_EQ(map.cellSize, cellSize) << width << " px for " << extent.row << " rows";
    }
}

TEST(MiniMap, ATallNarrowOrWideFlatMapIsStretchedToAFifthOfTheWindowsShorterSide) {
    // 400 px over 200 cells give 2 px a cell; 20 cells are 40 px, stretched to 914 / 5 = 182.8 px.
    MiniMap tall(100, {20, 199}, 5, viewport(), viewport().form);
    EXPECT_EQ(tall.size, QSizeF(182.8 + 5, 398 + 5));
    tall.add({QLineF(tall.point({1, 1}), tall.point({20, 1}))});
    EXPECT_EQ(tall.linm.back().line, QLineF(2 * 4.57, 2, 182.8, 2));

    const MiniMap flat(100, {199, 20}, 5, viewport(), viewport().form);
    EXPECT_EQ(flat.size, QSizeF(398 + 5, 182.8 + 5));
    EXPECT_EQ(MiniMap(100, {199, 40}, 5, viewport(), viewport().form).size, QSizeF(398 + 5, 80 + 5))
        << "a fifth is not stretched";
}

TEST(Route, RunsGoFromLeftToRightAndKeepTheirRoles) {
    const Route legs = routeWithLegs({200, 10}, {100, 50}, 4, -2, 30);
    EXPECT_EQ(legs[0].line, QLineF(98, 30, 98, 50));
    EXPECT_EQ(legs[0].role, RunRole::EndLeg);
    EXPECT_EQ(legs[1].line, QLineF(98, 30, 204, 30));
    EXPECT_EQ(legs[2].line, QLineF(204, 10, 204, 30));

    const Route arms = routeWithArms({200, 10}, {100, 50}, 4, -2, 150);
    EXPECT_EQ(arms[0].line, QLineF(150, 14, 200, 14));
    EXPECT_EQ(arms[0].role, RunRole::StartArm);
    EXPECT_EQ(arms[1].line, QLineF(150, 14, 150, 48));
    EXPECT_EQ(arms[2].role, RunRole::EndArm);
}

} // namespace
} // namespace tiz::diagram
