/*
 * Renders drawings into images and examines single pixels, so the tests depend on the shapes in
 * tr05, save and zoom_100. They cover scaling, painting through a painter, text, and the icons
 * made from drawings.
 */
#include "platform/ui/drawing.h"
#include "platform/ui/look.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

namespace tiz {
namespace {

/// The colour of the lines of tr05.svg, #4f81ff, where they cover much of the pixel.
bool lineBlue(const QColor& pixel) {
    // The margins admit pixels slightly mixed with their neighbours: red may lie from 72 to 86,
    // and blue must be at least 249.
    return pixel.alpha() > 200 && std::abs(pixel.red() - 0x4f) < 8 && std::abs(pixel.green() - 0x81) < 8 &&
           pixel.blue() > 0xf8;
}

bool nearlyWhite(const QColor& pixel) {
    return pixel.alpha() > 200 && pixel.red() > 230 && pixel.green() > 230 && pixel.blue() > 230;
}

// tr05.svg, in a box of 32 × 80: a lead from (16, 0) to (16, 5) and an arrow head filled from y 70 to 78.
TEST(DrawingTest, ADrawingIsStretchedOverItsBoxWithItsOwnColours) {
    const Drawing drawing("tr05");
    ASSERT_TRUE(drawing.exists());
    EXPECT_EQ(drawing.size(), QSizeF(32, 80));

    for (const QSize size : {QSize(32, 80), QSize(48, 120), QSize(96, 240)}) {
        const QImage image = drawing.image(size);
        // Takes a point in the drawing's own 32 × 80 units: (16, 2.5) is pixel (16, 2) at the
        // natural size and (48, 7) at 96 × 240.
        const auto at = [&](double x, double y) {
            return image.pixelColor(int(x * size.width() / 32), int(y * size.height() / 80));
        };
        EXPECT_TRUE(lineBlue(at(16, 2.5))) << size.width();
        EXPECT_TRUE(lineBlue(at(16, 73))) << size.width();
        EXPECT_EQ(at(1, 1).alpha(), 0) << size.width();
        EXPECT_EQ(at(30, 76).alpha(), 0) << size.width();
    }
}

TEST(DrawingTest, PaintingStaysInsideTheBox) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter must be finished before the pixels are read, hence the block.
        QPainter painter(&image);
        Drawing("save").paint(painter, QRectF(50, 20, 24, 24));
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0) {
                ++inked;
                EXPECT_TRUE(QRect(50, 20, 24, 24).contains(x, y)) << x << ", " << y;
            }
    // Without this an empty picture would pass, since the position is checked only for inked
    // pixels.
    EXPECT_GT(inked, 50);
}

// zoom_100.svg writes "100" in white on a blue plate.
TEST(DrawingTest, TextOfADrawingIsPainted) {
    const QImage image = Drawing("zoom_100").image(QSize(48, 48));
    int white = 0;
    // Row 24 is the middle of the image, where the digits are expected to cross it.
    for (int x = 0; x < image.width(); ++x)
        white += nearlyWhite(image.pixelColor(x, 24));
    EXPECT_GT(white, 3);
}

TEST(DrawingTest, AnIconKeepsTheProportionsOfItsDrawing) {
    const QIcon icon = iconNamed("tr05");
    // The height limits the scale to 40 / 80, so the width of 32 becomes 16.
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(16, 40));
    EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(16, 40));
    EXPECT_EQ(iconNamed("save").pixmap(QSize(22, 22)).size(), QSize(22, 22));
}

TEST(DrawingTest, ADisabledIconLooksDifferent) {
    const QIcon icon = iconNamed("save");
    EXPECT_NE(icon.pixmap(22, QIcon::Disabled).toImage(), icon.pixmap(22, QIcon::Normal).toImage());
}

TEST(DrawingTest, AMissingDrawingPaintsNothing) {
    EXPECT_FALSE(Drawing("no_such_drawing").exists());
    // An unknown name and an empty one both give a null icon.
    EXPECT_TRUE(iconNamed("no_such_drawing").isNull());
    EXPECT_TRUE(iconNamed("").isNull());
}

} // namespace
} // namespace tiz
