#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/PlatformComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/OffscreenWorld.h"

using namespace Platform;

namespace {

constexpr Color Black{0, 0, 0, 1}, Red{1, 0, 0, 1}, Green{0, 1, 0, 1};
// Enough frames for the background thread to draw a small picture on any machine; the frames themselves
// take next to nothing.
constexpr int PatientFrames = 20000;

// The scene files need the platform's own components.
const bool registered = [] {
    RegisterPlatformComponents(ComponentRegistry::Global());
    return true;
}();

bool Near(Color got, Color want) {
    return std::fabs(got.r - want.r) < 0.05f && std::fabs(got.g - want.g) < 0.05f &&
           std::fabs(got.b - want.b) < 0.05f;
}

// In a window frames never wait for a picture: one that is not ready is left out of the frames while it
// is drawn in the background, then shows.
TEST(PatientPictures, APictureThatIsNotReadyIsLeftOutUntilItHasBeenDrawn) {
    TestSupport::OffscreenWorld world;
    if (auto why = world.Open(200, 100, true)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("Pictures"));
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Black)) << "the first frame does not wait for the square";
    int frames = 1;
    while (!Near(world.Pixel(100, 50), Red) && frames++ < PatientFrames) world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Red)) << "the square shows once drawn";
    while (!Near(world.Pixel(20, 80), Green) && frames++ < PatientFrames) world.Frame();
    EXPECT_TRUE(Near(world.Pixel(20, 80), Green)) << "and so does the UI picture";
}

// A scene loaded in the background replaces the old one only once its pictures are ready, so its very
// first frame is complete; meanwhile the old scene goes on.
TEST(PatientPictures, ASceneLoadedInTheBackgroundShowsOnlyOnceItsPicturesAreReady) {
    TestSupport::OffscreenWorld world;
    if (auto why = world.Open(200, 100, true)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("Empty"));
    auto load = world->LoadSceneInBackground("Pictures");
    int frames = 0;
    while (!load->IsDone() && frames++ < PatientFrames) {
        world.Frame();
        if (!load->IsDone()) {
            EXPECT_EQ(world->ActiveSceneName(), "Empty");
        }
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(world->ActiveSceneName(), "Pictures");
    // The frame in which the load ended drew the new scene.
    EXPECT_TRUE(Near(world.Pixel(100, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(20, 80), Green));
}

// Offscreen pictures (screenshots) never leave a picture out.
TEST(PatientPictures, OffscreenEveryFrameIsComplete) {
    TestSupport::OffscreenWorld world;
    if (auto why = world.Open(200, 100)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("Pictures"));
    world.Frame();
    EXPECT_TRUE(Near(world.Pixel(100, 50), Red));
    EXPECT_TRUE(Near(world.Pixel(20, 80), Green));
}

}  // namespace
