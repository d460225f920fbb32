/*
 * Checks a pair of whole numbers built from float vectors: how it rounds, what it derives from its
 * parts, and that equality and hashing work on the rounded values.
 */
#include "engine/Vec2Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

using Zorvel::Vec2Int;

TEST(Vec2Int, RoundsDownAndHalvesTowardZero) {
    Vec2Int v(Platform::Vec2(5.7f, -3.2f));
    EXPECT_EQ(v.X(), 5);
    // Rounding goes down, so -3.2 becomes -4; halving is integer division, so 5 gives 2.
    EXPECT_EQ(v.Y(), -4);
    EXPECT_EQ(v.XHalf(), 2);
    EXPECT_EQ(v.YHalf(), -2);
    EXPECT_EQ(v.Xy(), -20);
    EXPECT_EQ(v.Sum(), 1);
    EXPECT_EQ(v.Half(), Platform::Vec2(2, -2));
    EXPECT_EQ(v.ToVec2(), Platform::Vec2(5, -4));
    EXPECT_EQ(v.ToString(), "5,-4");
    EXPECT_EQ(Vec2Int::Create(Platform::Vec3(1.5f, 2.5f, 9)).ToVec2(), Platform::Vec2(1, 2));
}

TEST(Vec2Int, EqualityAndHashUseTheWholeNumbers) {
    EXPECT_EQ(Vec2Int(Platform::Vec2(3.1f, 4.9f)), Vec2Int(3, 4));
    EXPECT_EQ(Vec2Int(3, 4).Hash(), static_cast<std::size_t>(4 | (3 << 16)));
    // (1.5, 2.5) rounds to (1, 2) and collapses into the first cell, leaving two.
    std::unordered_set<Vec2Int> cells{Vec2Int(1, 2), Vec2Int(Platform::Vec2(1.5f, 2.5f)), Vec2Int(2, 1)};
    EXPECT_EQ(cells.size(), 2u);
}
