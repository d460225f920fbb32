/*
 * Tests helpers that create and swap scene components, load resources and convert positions into a
 * rectangle's local space. Each test builds its own world, and the component tests check the
 * resulting object tree as well as the returned pointer or reference. Failed resource loads are
 * observed through a replaced assert handler.
 */
#include "engine/ComponentExt.h"

#include <gtest/gtest.h>

#include "engine/Assert.h"
#include "engine/ResourcesExt.h"
#include "engine/Vector2Ext.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"

using Platform::SceneObject;
using Zorvel::ComponentExt;

TEST(ComponentExt, MakesObjectsFromNothingAndFromPrefabs) {
    TestSupport::TestWorld world({"tests/engine/fixtures"});
    auto& parent = world->CreateObject("parent");
    auto* made = ComponentExt::CreateComponent<Platform::SpriteRenderer>(&parent, "made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().Name(), "made");
    EXPECT_EQ(made->Object().Parent(), &parent);

    // The position and the child are not set here, so they show that the prefab's content was
    // cloned and not just an empty object made.
    auto* crate = ComponentExt::CreateFromResource<Platform::Transform>("prefabs/Crate", &parent, "crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Object().Name(), "crate");
    EXPECT_EQ(crate->LocalPosition(), Platform::Vec3(1, 2, 0));
    EXPECT_EQ(crate->Object().ChildCount(), 1u);
    auto* plain = ComponentExt::CreateFromResource<Platform::Transform>("Crate", nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Object().Name(), "Crate");
    // A missing prefab gives null, even with a valid parent.
    EXPECT_EQ(ComponentExt::CreateFromResource<Platform::Transform>("prefabs/Missing", &parent), nullptr);
}

TEST(ComponentExt, ReplaceWithSwapsTheComponentAtTheEndOfTheFrame) {
    TestSupport::TestWorld world;
    auto& object = world->CreateObject("o");
    auto& old = object.AddComponent<Platform::SpriteRenderer>();
    // The new component is there at once, but the old one stays until the frame ends, so code in
    // the same frame can still find both.
    auto& fresh = ComponentExt::ReplaceWith<Platform::Camera>(old);
    EXPECT_EQ(&fresh.Object(), &object);
    world.Frames(1);
    EXPECT_EQ(object.GetComponent<Platform::SpriteRenderer>(), nullptr);
    EXPECT_EQ(object.GetComponent<Platform::Camera>(), &fresh);
    // SetVisible switches the whole object, not just the component, and returns its argument so
    // that calls can be chained.
    EXPECT_EQ(&ComponentExt::SetVisible(fresh, false), &fresh);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST(ResourcesExt, LoadsAssetsAndReportsMissingOnes) {
    TestSupport::TestWorld world({}, true);
    std::vector<std::string> failures;
    // The handler refers to a local vector, so it has to be removed again before the test returns.
    Zorvel::Assert::SetHandler([&](std::string_view m, const SceneObject*) { failures.emplace_back(m); });
    EXPECT_NE(Zorvel::ResourcesExt::LoadResource<Platform::Sprite>("baking/peel"), nullptr);
    EXPECT_EQ(Zorvel::ResourcesExt::LoadResource<Platform::Sprite>("baking/none"), nullptr);
    EXPECT_EQ(Zorvel::ResourcesExt::LoadResource<Platform::Sprite>("baking/none", false), nullptr);
    Zorvel::Assert::SetHandler(nullptr);
    // Two loads failed but only one message arrived: passing false keeps the second one silent.
    EXPECT_EQ(failures, (std::vector<std::string>{"Can't load Resources from path = baking/none"}));
}

TEST(Vector2Ext, WorldPointsInAScreenCanvasRectangle) {
    TestSupport::TestWorld world;  // 1920 x 1080
    auto& camera = world->CreateObject("camera").AddComponent<Platform::Camera>();
    camera.orthographicSize = 9;
    auto& panel = world->CreateObject("panel").UseTransform<Platform::RectTransform>();
    panel.SetPosition({960, 540, 0});  // the screen's centre in a screen canvas
    // An orthographic size of 9 is half the view's height; at 16:9 half the width is 16 units, so
    // x = 8 lies halfway from the centre to the edge, 8 / 16 * 960 = 480.
    Platform::Vec2 local = Zorvel::Vector2Ext::WorldToLocalPos({8, 0, 0}, panel, &camera);
    EXPECT_NEAR(local.x, 480, 0.01f);  // a quarter of the view across is 480 pixels
    EXPECT_NEAR(local.y, 0, 0.01f);
    // Screen points need no camera here: the corner (0, 0) minus the panel's position (960, 540)
    // gives the result.
    Platform::Vec2 fromScreen = Zorvel::Vector2Ext::ScreenToLocalPos({0, 0}, panel);
    EXPECT_NEAR(fromScreen.x, -960, 0.01f);
    EXPECT_NEAR(fromScreen.y, -540, 0.01f);
}
