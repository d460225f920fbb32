/*
 * Checks how long a frame's time step may be and at which scale a vector picture is rasterised. A
 * fixed clock hands out its own step on both calls, and a measured one turns a stall of 2.5
 * seconds into DefaultMaxDelta and a negative time into 0.
 */
#include <gtest/gtest.h>

#include "platform/app/FrameClock.h"
#include "platform/render/SpriteTextures.h"

using namespace Platform;

namespace {

TEST(FrameClock, FixedRunsUseTheirStepAndLongStallsAreClamped) {
    FrameClock fixed(1.f / 60);
    EXPECT_FLOAT_EQ(fixed.Next(), 1.f / 60);
    EXPECT_FLOAT_EQ(fixed.Next(), 1.f / 60);

    FrameClock measured;
    struct Case {
        double seconds;
        float dt;
    } cases[] = {{0.016, 0.016f}, {0.05, 0.05f}, {0.1, 0.1f}, {2.5, FrameClock::DefaultMaxDelta}, {-1, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(measured.Clamp(c.seconds), c.dt) << c.seconds;
    // There is no earlier call to measure from, so only the range of the first step is checked.
    float first = measured.Next();
    EXPECT_GT(first, 0);
    EXPECT_LE(first, FrameClock::DefaultMaxDelta);
}

// Scales are rounded up, 1.1 to 1.25 and 2.6 to 2.75, and one already on a step, such as 0.625,
// stays. 0.01 and 9 end at the limits 0.125 and 4.
TEST(SpriteTextures, VectorPicturesAreRasterisedInStepsOfTheirScreenSize) {
    struct Case {
        float screenScale;
        float raster;
    } cases[] = {{0.6f, 0.625f}, {0.625f, 0.625f}, {0.4f, 0.40625f}, {0.01f, 0.125f},
                 {1.f, 1.f},     {1.1f, 1.25f},    {2.6f, 2.75f},   {9.f, 4.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SpriteTextures::RasterScaleFor(c.screenScale), c.raster) << c.screenScale;
}

}  // namespace
