/*
 * Checks conversions between 2D, 3D and whole-number vectors, and the arithmetic built on them.
 * The expected values mostly pin down edge behaviour: which way fractions go, where a blend is
 * clamped and where it is not, and what happens when a range has no length.
 */
#include "engine/Vector2Ext.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Vector2IntExt.h"
#include "engine/Vector3Ext.h"

using Platform::Vec2;
using Platform::Vec3;
using Zorvel::Vector2Ext;
using Zorvel::Vector2Int;

TEST(Vector2Ext, Conversions) {
    // Fractions are cut toward zero, so -2.7 becomes -2, whereas Vec2Int rounds down.
    EXPECT_EQ(Vector2Ext::ToVector2Int({2.7f, -2.7f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Ext::ToVector3({1, 2}), Vec3(1, 2, 0));
    EXPECT_EQ(Zorvel::Vector3Ext::ToVector2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(Zorvel::Vector3Ext::AddZ({1, 2, 3}, 1), Vec3(1, 2, 4));
    EXPECT_EQ(Zorvel::Vector2IntExt::Flip({1, 2}), Vector2Int(2, 1));
    EXPECT_EQ(Zorvel::Vector2IntExt::ToVector2({1, 2}), Vec2(1, 2));
}

TEST(Vector2Ext, BlendsAndMeasures) {
    // The blend factor is clamped to 1 before the offset is added: (10, 20) + (1, 1).
    EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 2.f, {1, 1}), Vec2(11, 21));
    EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 0.5f, {0, 0}), Vec2(5, 10));
    // The point is projected onto the line, so its y of 7 does not count: (5 * 10) / (10 * 10) =
    // 0.5. The result is not clamped, as the 2 below shows.
    EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({0, 0}, {10, 0}, {5, 7}), 0.5f);
    EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({0, 0}, {10, 0}, {20, 0}), 2.f);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_FLOAT_EQ(Vector2Ext::InverseLerp({1, 1}, {1, 1}, {5, 7}), 0.f);
    EXPECT_TRUE(Vector2Ext::IsZero({0, std::numeric_limits<float>::denorm_min()}));
    EXPECT_FALSE(Vector2Ext::IsZero({0, 1e-40f}));
    EXPECT_FALSE(Vector2Ext::IsZero({0, 0.001f}));
    EXPECT_TRUE(Vector2Ext::IsEqual({1, 2}, {1.0000001f, 2}));
}

TEST(Vector2Ext, AspectRatioOnlyShrinks) {
    // The longer side sets the factor, 50 / 200, and both sides are scaled by it.
    EXPECT_EQ(Vector2Ext::AspectRatio({200, 100}, 50), Vec2(50, 25));
    EXPECT_EQ(Vector2Ext::AspectRatio({20, 10}, 50), Vec2(20, 10));
    EXPECT_EQ(Vector2Ext::ClampVec2({5, -5}, {0, 0}, {1, 1}), Vec2(1, 0));
    EXPECT_EQ(Vector2Ext::Mul({2, 3}, {4, 5}), Vec2(8, 15));
    EXPECT_EQ(Vector2Ext::SetY(Vector2Ext::AddX({1, 1}, 2), 7), Vec2(3, 7));
}

TEST(Vector2Ext, RandomizeScalesEachComponentWithinRange) {
    for (int i = 0; i < 200; ++i) {
        // The factor lies within -0.5 to 0.5, so x stays within 1 and y within 2.
        Vec2 r = Vector2Ext::Randomize({2, 4}, 0.5f);
        ASSERT_LE(std::abs(r.x), 1.f);
        ASSERT_LE(std::abs(r.y), 2.f);
    }
}
