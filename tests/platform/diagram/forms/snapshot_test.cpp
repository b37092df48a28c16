/*
 * Checks that pixels and millimetres give whole pixels per metre, rounded to nearest, and that
 * zero millimetres give 0.
 */
#include "platform/diagram/forms/snapshot.h"

#include <gtest/gtest.h>

namespace tiz::diagram {
namespace {

TEST(Snapshot, StatesTheScreensResolutionUnlessTheScreenHasNoSize) {
    EXPECT_EQ(pixelsPerMetre(1366, 361), 3784); // 1366 / 361 * 1000 = 3783.9
    EXPECT_EQ(pixelsPerMetre(768, 203), 3783);  // 3783.3
    EXPECT_EQ(pixelsPerMetre(1024, 0), 0);
}

} // namespace
} // namespace tiz::diagram
