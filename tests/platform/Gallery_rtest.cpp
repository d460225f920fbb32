#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/PlatformComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/OffscreenWorld.h"

using namespace Platform;

namespace {

// The gallery scene shows every drawing feature at once. Its picture is saved in the build folder
// (gallery.png) for people to look at; the checks here only make sure that it drew a full frame.
TEST(Gallery, DrawsEveryFeatureAndSavesItsPicture) {
    RegisterPlatformComponents(ComponentRegistry::Global());
    TestSupport::OffscreenWorld world({}, true);
    if (auto why = world.Open(1920, 1080)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("Gallery")) << world->LastLoadError();
    for (int i = 0; i < 90; ++i) world->Step(1.f / 60);  // let the particles fly
    const Texture& frame = world.Frame();

    std::filesystem::path file = std::filesystem::path(PIZZA_BINARY_DIR) / "gallery.png";
    std::string error;
    ASSERT_TRUE(frame.SavePng(file, error)) << error;
    std::cout << "gallery picture: " << file.string() << "\n";

    const RenderStats& stats = world.Backend().GetRenderer().LastFrame();
    EXPECT_GT(stats.quads, 60) << "sprites, particles and UI";
    EXPECT_LT(stats.drawCalls, 40) << "batched";
    EXPECT_EQ(stats.cameras, 1);
    // The banner's text is white on red, at the top centre.
    int white = 0;
    for (int y = 60; y < 180; ++y)
        for (int x = 720; x < 1200; ++x) {
            Color c = frame.GetPixel(x, y);
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
        }
    EXPECT_GT(white, 2000) << "the title is written on the banner";
}

}  // namespace
