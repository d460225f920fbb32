/*
 * Tests the float helpers for angles, rounding, comparison, conversion and random values. The
 * expected numbers fix conventions that callers depend on, such as the range of a wrapped angle
 * and the treatment of halves.
 */
#include "engine/FloatExt.h"

#include <gtest/gtest.h>

#include <limits>

using Zorvel::FloatExt;

TEST(FloatExt, WrapAngleKeepsTheSignOfTheRemainder) {
    // Whole turns are dropped first, then 360 is taken off results above 180: 270 becomes -90.
    // Negative remainders are not lifted, so -270 stays.
    const std::pair<float, float> cases[] = {{540, 180}, {270, -90}, {180, 180}, {-270, -270},
                                             {-90, -90}, {725, 5},   {0, 0}};
    for (auto [angle, expected] : cases) EXPECT_FLOAT_EQ(FloatExt::WrapAngle(angle), expected) << angle;
}

TEST(FloatExt, AngleBetweenIsInZeroTo360) {
    EXPECT_NEAR(FloatExt::AngleBetween(0, -1), 270.f, 1e-4f);
    EXPECT_NEAR(FloatExt::AngleBetween(1, 0), 0.f, 1e-4f);
    EXPECT_NEAR(FloatExt::AngleBetween(-1, 0), 180.f, 1e-4f);
    EXPECT_NEAR(FloatExt::AngleBetween(1, 0, -90), 270.f, 1e-4f);
    // The third argument is added to the direction before wrapping: 90 + 400 = 490, less 360 is
    // 130.
    EXPECT_NEAR(FloatExt::AngleBetween(0, 1, 400), 130.f, 1e-4f);
}

TEST(FloatExt, RoundHalvesToEven) {
    EXPECT_FLOAT_EQ(FloatExt::Round(1.2345f), 1.23f);
    EXPECT_FLOAT_EQ(FloatExt::Round(2.5f, 0), 2.f);
    EXPECT_FLOAT_EQ(FloatExt::Round(3.5f, 0), 4.f);
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths go to the even 12.
    EXPECT_FLOAT_EQ(FloatExt::Round(0.125f, 2), 0.12f);
}

TEST(FloatExt, Approximately) {
    EXPECT_TRUE(FloatExt::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(FloatExt::Approximately(1.f, 1.0001f));
    EXPECT_TRUE(FloatExt::Approximately(0.f, std::numeric_limits<float>::denorm_min()));
    // Near zero the tolerance is so small that even 1e-30 counts as different.
    EXPECT_FALSE(FloatExt::Approximately(0.f, 1e-30f));
}

TEST(FloatExt, ConversionsReadMissingItemsSafely) {
    EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{3}), Platform::Vec2(3, 0));
    const float two[] = {1, 2};
    EXPECT_EQ(FloatExt::ToVector2(two), Platform::Vec2(1, 2));
    const float rgb[] = {0.1f, 0.2f, 0.3f};
    // Missing alpha reads as 1, unlike the missing y above, which reads as 0.
    EXPECT_EQ(FloatExt::ToColor(rgb), Platform::Color(0.1f, 0.2f, 0.3f, 1.f));
    EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(0.4f, {0.f, 1.f, 0.5f}), 0.5f);
}

TEST(FloatExt, RandomStaysInItsRange) {
    for (int i = 0; i < 500; ++i) {
        float r = FloatExt::Random(2.f, 3.f);
        ASSERT_GE(r, 2.f);
        ASSERT_LE(r, 3.f);
        // A single argument means a range on both sides of zero.
        float s = FloatExt::Random(0.5f);
        ASSERT_GE(s, -0.5f);
        ASSERT_LE(s, 0.5f);
    }
}
