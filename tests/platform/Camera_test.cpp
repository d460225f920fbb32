/*
 * Checks the conversions between world, viewport and screen points for an orthographic camera, and
 * which camera counts as the main one. Screen points are in pixels from the bottom left, with z as
 * the distance in front of the camera; viewport points run from 0 to 1 over the camera's own part
 * of the screen. Each case converts forward and back, so a wrong scale or offset in one direction
 * shows. Later tests change the screen or the camera in place and expect the next query to follow.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

// The tolerance is per component. It leaves room for float rounding at pixel values near 1920,
// where neighbouring floats are about 0.0001 apart.
void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The size is half the height of the view in world units, so 9 shows 18 units, and the
    // rotation is in degrees about z.
    Camera& MakeCamera(Vec3 pos, float rotation = 0, float size = 9, Rect viewport = {0, 0, 1, 1}) {
        SceneObject& o = world->CreateObject("Camera");
        o.GetTransform().SetLocalPosition(pos);
        o.GetTransform().SetLocalRotation(rotation);
        auto& camera = o.AddComponent<Camera>();
        camera.orthographicSize = size;
        camera.rect = viewport;
        return camera;
    }
    TestSupport::TestWorld world;  // a 1920 x 1080 screen
};

TEST_F(CameraTest, OrthographicSizeMapsWorldUnitsToScreenPixelsAndBack) {
    struct Case {
        const char* name;
        Vec3 cameraPos;
        float rotation;
        float size;
        Rect viewport;
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {"centre", {0, 0, -10}, 0, 9, {0, 0, 1, 1}, {0, 0, 0}, {960, 540, 10}},
        {"top right: 16:9 shows 32 x 18", {0, 0, -10}, 0, 9, {0, 0, 1, 1}, {16, 9, 0}, {1920, 1080, 10}},
        {"bottom left", {0, 0, -10}, 0, 9, {0, 0, 1, 1}, {-16, -9, 2}, {0, 0, 12}},
        {"zoomed in", {0, 0, -10}, 0, 4.5f, {0, 0, 1, 1}, {8, -4.5f, 0}, {1920, 0, 10}},
        {"moved", {3, -2, -5}, 0, 9, {0, 0, 1, 1}, {3, 7, -5}, {960, 1080, 0}},
        {"turned a quarter", {0, 0, -10}, 90, 9, {0, 0, 1, 1}, {0, 16, 0}, {1920, 540, 10}},
        {"right half of the screen", {0, 0, -10}, 0, 9, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {1440, 540, 10}},
        {"right half, its right edge", {0, 0, -10}, 0, 9, {0.5f, 0, 0.5f, 1}, {8, 0, 0}, {1920, 540, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.cameraPos, c.rotation, c.size, c.viewport);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        Vec3 viewport = camera.WorldToViewportPoint(c.world);
        ExpectNear(camera.ViewportToWorldPoint(viewport), c.world);
        ExpectNear(camera.ViewportToScreenPoint(viewport), c.screen);
        ExpectNear(camera.ScreenToViewportPoint(c.screen), viewport);
        // Each case has its camera to itself; the frame lets the removal finish before the next
        // one is made.
        world->Destroy(&camera.Object());
        world.Frames(1);
    }
}

TEST_F(CameraTest, AspectAndViewFollowTheScreenAndTheViewport) {
    Camera& camera = MakeCamera({0, 0, -10});
    EXPECT_NEAR(camera.Aspect(), 16.f / 9, 1e-5f);
    EXPECT_NEAR(camera.ViewSize().x, 32, 1e-4f);
    EXPECT_NEAR(camera.ViewSize().y, 18, 1e-4f);
    ExpectNear(camera.WorldToViewportPoint({16, 9, 0}), {1, 1, 10});
    world->SetScreen(1080, 1080, 160);
    EXPECT_NEAR(camera.Aspect(), 1, 1e-5f);
    // The square screen still shows 18 units in height, now 18 in width as well: 540 + 9 * 60 =
    // 1080.
    ExpectNear(camera.WorldToScreenPoint({9, 0, 0}), {1080, 540, 10});
    camera.rect = {0, 0, 0.5f, 1};
    EXPECT_NEAR(camera.Aspect(), 0.5f, 1e-5f);
    EXPECT_EQ(camera.PixelRect(), (Rect{0, 0, 540, 1080}));
    // Half the width at full height gives an aspect of 0.5, so the view is 18 * 0.5 = 9 units
    // wide.
    Rect view = camera.WorldViewRect();
    EXPECT_NEAR(view.width, 9, 1e-4f);
    EXPECT_NEAR(view.height, 18, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({});
    Camera& second = MakeCamera({});
    EXPECT_EQ(Camera::Main(), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.enabled = false;
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
