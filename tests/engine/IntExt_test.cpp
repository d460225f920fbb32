/*
 * Tests the integer helpers for time text, powers of two, parity, ranges, nearest values and
 * loops.
 */
#include "engine/IntExt.h"

#include <gtest/gtest.h>

using Zorvel::IntExt;

TEST(IntExt, SecToStringDropsHours) {
    // Minutes wrap at 60: 3725 s is 62 min 5 s and shows as 2:05.
    const std::pair<int, const char*> cases[] = {
        {59, "0:59"}, {125, "2:05"}, {3600, "0:00"}, {3725, "2:05"}, {0, "0:00"}};
    for (auto [sec, text] : cases) EXPECT_EQ(IntExt::SecToString(sec), text) << sec;
}

TEST(IntExt, PowersOfTwo) {
    // The result is strictly smaller than the input, so 8 gives 4 and 9 gives 8; 0 means there is
    // none.
    const std::pair<int, int> prev[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {8, 4}, {9, 8}, {-4, 0}};
    for (auto [v, expected] : prev) EXPECT_EQ(IntExt::PrevPowerOfTwo(v), expected) << v;
    EXPECT_TRUE(IntExt::IsPowerOfTwo(1));
    EXPECT_TRUE(IntExt::IsPowerOfTwo(64));
    EXPECT_FALSE(IntExt::IsPowerOfTwo(0));
    EXPECT_FALSE(IntExt::IsPowerOfTwo(12));
}

TEST(IntExt, SmallNumberHelpers) {
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(IntExt::IsOdd(-3));
    EXPECT_TRUE(IntExt::IsEven(-4));
    EXPECT_TRUE(IntExt::IsWithin(3, 3, 5));
    EXPECT_FALSE(IntExt::IsWithin(6, 3, 5));
    EXPECT_EQ(IntExt::GetNearestPointi(6, {1, 5, 7, 9}), 5);  // 5 and 7 tie: the earlier wins
    EXPECT_EQ(IntExt::GetNearestPointi(6, {}), 6);

    std::string order;
    IntExt::Loop(3, [&](int i) { order += std::to_string(i); });
    IntExt::LoopReverse(3, [&](int i) { order += std::to_string(i); });
    // An empty callback is accepted and adds nothing to the order.
    IntExt::Loop(3, nullptr);
    EXPECT_EQ(order, "012210");
}
