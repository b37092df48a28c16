#include "platform/ui/drop_shadow.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tiz {
namespace {

/// The shadow reaches 9 pixels beyond its owner and lies 2 lower, so its rings of one pixel are 11 deep. Ring
/// r, counted inwards from the outer edge, has the alpha 60·r²/11² along the straight edges.
constexpr int reach = 9, drop = 2;

/// The shadow alone, on nothing.
int alphaAt(QWidget& shadow, QPoint point) {
    QImage image(shadow.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shadow.render(&image, {}, {}, {});
    return qAlpha(image.pixel(point));
}

struct Ring {
    int r;
    int alpha;
};

TEST(DropShadowTest, DarkensTowardsItsOwnerAndFollowsItsSize) {
    QWidget parent;
    auto* owner = new QWidget(&parent);
    auto* shadow = new DropShadow(*owner);
    owner->setGeometry(50, 50, 300, 200);
    parent.show();
    ASSERT_EQ(shadow->geometry(), QRect(50 - reach, 50 + drop - reach, 300 + 2 * reach, 200 + 2 * reach));
    for (const auto& [r, alpha] : {Ring{0, 0}, Ring{3, 4}, Ring{6, 17}, Ring{8, 31}}) {
        SCOPED_TRACE(r);
        const QSize size = shadow->size();
        EXPECT_EQ(alphaAt(*shadow, {size.width() / 2, r}), alpha);
        EXPECT_EQ(alphaAt(*shadow, {r, size.height() / 2}), alpha);
        EXPECT_EQ(alphaAt(*shadow, {size.width() - 1 - r, size.height() / 2}), alpha);
        EXPECT_EQ(alphaAt(*shadow, {size.width() / 2, size.height() - 1 - r}), alpha);
    }
    EXPECT_EQ(alphaAt(*shadow, {1, 1}), 0) << "the corners are rounded";

    owner->resize(400, 100);
    const QSize size = shadow->size();
    ASSERT_EQ(size, QSize(400 + 2 * reach, 100 + 2 * reach));
    EXPECT_EQ(alphaAt(*shadow, {size.width() - 1 - 8, size.height() / 2}), 31);
    EXPECT_EQ(alphaAt(*shadow, {size.width() / 2, size.height() - 1 - 6}), 17);
}

} // namespace
} // namespace tiz
