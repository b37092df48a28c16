#include "platform/diagram/label_text.h"
#include "platform/diagram/scene.h"

#include <gtest/gtest.h>

#include <vector>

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

/// Whether some scroll position within the limits of a diagram that reaches to `extent` shows the node of
/// `cell` with its surroundings, half a cell to its left and above and a cell to its right and below, where
/// its labels and transformers stand, clear of `covered`.
bool comesOutFromUnder(Viewport view, Cell extent, Cell cell, const QRectF& covered) {
    const Scroll limits = view.limits(extent);
    const QSizeF cellSize(view.scale.shag_h, view.scale.shag_v);
    for (view.scroll.reg_v = 0; view.scroll.reg_v <= limits.reg_v; ++view.scroll.reg_v)
        for (view.scroll.reg_g = 0; view.scroll.reg_g <= limits.reg_g; ++view.scroll.reg_g) {
            const QRectF surroundings(view.centre(cell) - QPointF(cellSize.width(), cellSize.height()) / 2,
                                      cellSize * 1.5);
            if (view.showsNode(cell) && !surroundings.intersects(covered))
                return true;
        }
    return false;
}

TEST(Viewport, WhatTheMiniMapCoversCanBeScrolledOutFromUnderIt) {
    // The diagram window of a 1366 × 768 screen, and in its lower right corner the largest map, 510 px each
    // way, in its window's frame.
    const QSize window(1364, 646);
    const QRectF covered(844, 86, 520, 560);
    const std::vector<GridScale> feeder{{270, 180}, {180, 120}, {120, 80}, {90, 60}};
    const std::vector<GridScale> line{{240, 240}, {180, 180}, {120, 120}, {90, 90}};
    const std::vector<GridScale> network{{120, 90}, {80, 60}, {60, 45}, {40, 30}, {24, 18}};
    for (const std::vector<GridScale>* levels : {&feeder, &line, &network})
        for (const GridScale& scale : *levels)
            for (const Cell extent : {Cell{3, 2}, Cell{8, 4}, Cell{12, 9}, Cell{40, 30}})
                for (int column = 1; column <= extent.column; ++column)
                    for (int row = 1; row <= extent.row; ++row)
                        EXPECT_TRUE(comesOutFromUnder({window, scale, {}}, extent, {column, row}, covered))
                            << scale.shag_h << " px cells, cell " << column << ", " << row << " of "
                            << extent.column << " × " << extent.row;

    // 1364 px hold 7 cells of 180 px, so a step is 252 px; a diagram 20 cells wide scrolls to 20 × 5 / 7 = 14
    // steps, where the centre of its last column has passed the left edge, at 19 × 180 + 50 − 14 × 252 =
    // −58 px, after standing at 194 px, left of the map.
    Viewport last{window, {180, 120, 1}, {13, 0}};
    EXPECT_EQ(last.limits({20, 5}), (Scroll{14, 5}));
    EXPECT_EQ(last.centre({20, 1}).x(), 194);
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
    const MiniMap map(200, {19, 4}, 5, viewport({1, 0}));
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
        const MiniMap map(width, extent, 5, viewport());
        EXPECT_DOUBLE_EQ(map.cellSize, cellSize) << width << " px for " << extent.row << " rows";
    }
}

TEST(MiniMap, ATallNarrowOrWideFlatMapIsStretchedToAFifthOfTheWindowsShorterSide) {
    // 400 px over 200 cells give 2 px a cell; 20 cells are 40 px, stretched to 914 / 5 = 182.8 px.
    MiniMap tall(100, {20, 199}, 5, viewport());
    EXPECT_EQ(tall.size, QSizeF(182.8 + 5, 398 + 5));
    tall.add({QLineF(tall.point({1, 1}), tall.point({20, 1}))});
    EXPECT_EQ(tall.linm.back().line, QLineF(2 * 4.57, 2, 182.8, 2));

    const MiniMap flat(100, {199, 20}, 5, viewport());
    EXPECT_EQ(flat.size, QSizeF(398 + 5, 182.8 + 5));
    EXPECT_EQ(MiniMap(100, {199, 40}, 5, viewport()).size, QSizeF(398 + 5, 80 + 5))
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
