/*
 * Checks the helpers for sprites, images, text, cameras and event triggers against shapes with
 * known sizes. Renderer supplies a 2 x 1 sprite around a given centre, so its edges lie 1 unit to
 * each side and 0.5 above and below. Many setters hand back the object they changed, which allows
 * calls to be nested.
 */
#include "engine/SpriteRendererExtensions.h"

#include <gtest/gtest.h>

#include "engine/CameraExtensions.h"
#include "engine/EventTriggerExt.h"
#include "engine/ImageExtensions.h"
#include "engine/TextExt.h"
#include "platform/resources/Texture.h"
#include "platform/support/TestWorld.h"

using Platform::Vec2;
using SR = Zorvel::SpriteRendererExtensions;

namespace {

// A renderer showing a 2 x 1 world-unit sprite at (x, y).
Platform::SpriteRenderer& Renderer(TestSupport::TestWorld& world, float x, float y) {
    auto& sr = world->CreateObject("sprite").AddComponent<Platform::SpriteRenderer>();
    // A 200 x 100 texture gives a 2 x 1 sprite, so 100 pixels make one world unit.
    sr.sprite = Platform::Sprite::FromTexture(std::make_shared<Platform::Texture>(200, 100));
    // The z of -1 lets a later check show that moving a sprite in two dimensions keeps its depth.
    sr.GetTransform().SetPosition({x, y, -1});
    return sr;
}

struct Listener {
    int calls = 0;
    void OnClick(const Platform::PointerEventData&) { ++calls; }
};

}  // namespace

TEST(SpriteRendererExtensions, SettersAndNoneSprites) {
    TestSupport::TestWorld world;
    auto& sr = Renderer(world, 0, 0);
    auto sprite = sr.sprite;
    EXPECT_EQ(SR::SetSprite(&sr, nullptr), &sr);
    EXPECT_EQ(sr.sprite, sprite);  // a none sprite keeps the current one
    // A null renderer is accepted and passed back as null.
    EXPECT_EQ(SR::SetSprite(nullptr, sprite), nullptr);
    SR::SetAlpha(sr, 1.5f);
    EXPECT_EQ(SR::Alpha(sr), 1.5f);  // not clamped on a sprite renderer
    // The inner call returns the renderer, and 1.5 - 0.5 leaves an alpha of 1.
    SR::AddAlpha(SR::SetScale(sr, 2.f), -0.5f);
    EXPECT_EQ(SR::Alpha(sr), 1.f);
    EXPECT_EQ(SR::Scale(sr), Vec2(2, 2));

    auto& image = world->CreateObject("img").AddComponent<Platform::Image>();
    Zorvel::ImageExtensions::SetAlpha(image, 1.5f);
    EXPECT_EQ(Zorvel::ImageExtensions::Alpha(image), 1.f);  // clamped on an image
    const float rgb[] = {0.1f, 0.2f};
    // With two values only red and green change; blue and alpha keep their 1.
    Zorvel::ImageExtensions::SetColor(image, rgb);
    EXPECT_EQ(image.color, Platform::Color(0.1f, 0.2f, 1, 1));

    auto& text = world->CreateObject("txt").AddComponent<Platform::Text>();
    Zorvel::TextExt::SetAlpha(text, 2.f);
    EXPECT_EQ(Zorvel::TextExt::Alpha(text), 2.f);
}

TEST(SpriteRendererExtensions, BoxesAndPlaces) {
    TestSupport::TestWorld world;
    // Across, a covers 4 to 6, b covers 5.5 to 7.5 and c covers 8 to 10, so a meets b but not c.
    auto& a = Renderer(world, 5, 5);
    auto& b = Renderer(world, 6.5f, 5);
    auto& c = Renderer(world, 9, 5);
    EXPECT_FLOAT_EQ(SR::Width(a), 2);
    EXPECT_FLOAT_EQ(SR::Height(a), 1);
    EXPECT_TRUE(SR::Contains(a, {5.9f, 5.4f}));
    EXPECT_FALSE(SR::Contains(a, {6.1f, 5}));
    // For a list, one sprite holding the point is enough; 9.5 lies in c only.
    EXPECT_TRUE(SR::Contains({&a, &c}, {9.5f, 5}));
    EXPECT_TRUE(SR::Intersects(a, b));
    EXPECT_FALSE(SR::Intersects(a, c));

    auto bounds = SR::MaxBounds({&a, &c});  // grown from the origin
    // The two sprites alone would begin at x = 4; including the origin pulls the minimum down to
    // 0.
    EXPECT_FLOAT_EQ(bounds.Min().x, 0);
    EXPECT_FLOAT_EQ(bounds.Max().x, 10);
    EXPECT_FLOAT_EQ(bounds.Max().y, 5.5f);

    EXPECT_EQ(SR::SignedPos(a), Vec2(1, 1));
    SR::SetPos(a, {-2, 0});
    // Each axis is reduced to its sign, and a coordinate of 0 stays 0.
    EXPECT_EQ(SR::SignedPos(a), Vec2(-1, 0));
    EXPECT_EQ(a.GetTransform().Position().z, -1);
    SR::LookAt(a, {-2, 3});
    // The target is straight above, and angles count from the positive x axis, which gives 90
    // degrees.
    EXPECT_NEAR(a.GetTransform().Rotation(), 90, 1e-4f);
    EXPECT_TRUE(SR::IsWithinDistance(a, {-2, 0.5f}, 1));
    // The distance is exactly 1 here, and the limit itself does not count as within.
    EXPECT_FALSE(SR::IsWithinDistance(a, {-2, 1}, 1));
}

TEST(SpriteRendererExtensions, CamerasSeeWhatIsInTheirView) {
    TestSupport::TestWorld world;  // 1920 x 1080
    auto& camera = world->CreateObject("camera").AddComponent<Platform::Camera>();
    // This is half the view height: 2 * 9 = 18 high and 18 * 1920 / 1080 = 32 wide.
    camera.orthographicSize = 9;
    Vec2 view = Zorvel::CameraExtensions::OrthoSize(camera);
    EXPECT_NEAR(view.x, 32, 1e-3f);
    EXPECT_NEAR(view.y, 18, 1e-3f);
    auto box = Zorvel::CameraExtensions::OrthoBounds(camera);
    // Extents are half sizes, so the view reaches 16 to either side of the camera.
    EXPECT_NEAR(box.extents.x, 16, 1e-3f);
    EXPECT_EQ(box.extents.z, 0);
    EXPECT_TRUE(SR::IsVisibleFrom(Renderer(world, 16.5f, 0), camera));  // half in view
    // This sprite begins at x = 17, past the right edge of the view at 16.
    EXPECT_FALSE(SR::IsVisibleFrom(Renderer(world, 18, 0), camera));
    auto& pinned = Renderer(world, 0, 0);
    // Anchor (0, 1) means the left and top edges of the view.
    SR::AnchorToCamera(pinned, camera, {0, 1});
    EXPECT_NEAR(pinned.GetTransform().Position().x, -16, 1e-3f);
    EXPECT_NEAR(pinned.GetTransform().Position().y, 9, 1e-3f);
}

TEST(EventTriggerExt, TheSameCallbackIsRegisteredOnce) {
    TestSupport::TestWorld world;
    auto& trigger = world->CreateObject("button").AddComponent<Platform::EventTrigger>();
    Listener listener;
    // Adding this same entry twice must leave one trigger with one callback, so one click counts
    // once.
    Platform::PointerCallbacks::Entry callback(&listener, &Listener::OnClick);
    Zorvel::EventTriggerExt::AddEventTriggerListener(trigger, Platform::EventTriggerType::PointerClick,
                                                     callback);
    Zorvel::EventTriggerExt::AddEventTriggerListener(trigger, Platform::EventTriggerType::PointerClick,
                                                     callback);
    ASSERT_EQ(trigger.triggers.size(), 1u);
    EXPECT_EQ(trigger.triggers[0].callback.Count(), 1u);
    trigger.OnPointerClick({});
    EXPECT_EQ(listener.calls, 1);
}
