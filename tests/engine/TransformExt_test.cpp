/*
 * Checks that the 2D helpers change x and y and leave z as it was, in world space for positions
 * and in local space for their local variants and for scales. A child under a moved parent is used
 * so that world and local values differ and a mix-up would show.
 */
#include "engine/TransformExt.h"

#include <gtest/gtest.h>

#include "engine/RectTransformExtensions.h"
#include "platform/support/TestWorld.h"

using Platform::Vec2;
using Platform::Vec3;
using Zorvel::TransformExt;

TEST(TransformExt, TwoDimensionalSettersKeepZ) {
    TestSupport::TestWorld world;
    auto& parent = world->CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 1});
    auto& t = world->CreateObject("child", &parent).GetTransform();
    t.SetLocalPosition({0, 0, -3});
    TransformExt::SetPos(t, Vec2(4, 5));
    // World z is the parent's 1 plus the local -3; SetPos has to preserve that -2.
    EXPECT_EQ(t.Position(), Vec3(4, 5, -2));
    TransformExt::AddPos(t, {1, 1});
    TransformExt::SetY(t, 0);
    EXPECT_EQ(t.Position(), Vec3(5, 0, -2));
    TransformExt::SetLocalPos(t, 1, 2);
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, -3));

    t.SetLocalScale({1, 1, 7});
    TransformExt::Scale(t, Vec2(2, 3));
    EXPECT_EQ(t.LocalScale(), Vec3(2, 3, 7));
    TransformExt::AddScale(t, 0.5f);
    EXPECT_EQ(t.LocalScale(), Vec3(2.5f, 3.5f, 7));

    auto& rt = world->CreateObject("ui").UseTransform<Platform::RectTransform>();
    rt.SetLocalScale({1, 1, 1});
    Zorvel::RectTransformExtensions::SetScale(rt, Vec2(2, 2));
    EXPECT_EQ(rt.LocalScale(), Vec3(2, 2, 0));  // UI scales zero the z scale
}

TEST(TransformExt, RotationsReadBackWrapped) {
    TestSupport::TestWorld world;
    auto& t = world->CreateObject("o").GetTransform();
    TransformExt::SetRotation(t, 270);
    EXPECT_FLOAT_EQ(TransformExt::Rotation(t), -90);
    TransformExt::SetRotation(t, 170);
    TransformExt::AddRotation(t, 100);
    // The stored angle is the plain sum, 170 + 100. Just the reading helper wraps it, to above
    // -180 and up to 180, so 270 reads as -90 while 180 stays 180.
    EXPECT_FLOAT_EQ(t.LocalRotation(), 270);
    EXPECT_FLOAT_EQ(TransformExt::Rotation(t), -90);
    TransformExt::SetRotation(t, 180);
    EXPECT_FLOAT_EQ(TransformExt::Rotation(t), 180);
}
