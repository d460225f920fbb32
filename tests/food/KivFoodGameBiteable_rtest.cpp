#include <gtest/gtest.h>

#include <filesystem>

#include "food/FoodComponents.h"
#include "food/KivFoodGameBiteable.h"
#include "food/support/FoodWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/OffscreenWorld.h"

namespace {

using Platform::Color;

// Bites drawn for real: the pizza is drawn only outside the bite masks, so each bite shows the camera's
// background through a bite-shaped hole. 60 pixels a unit, world (0, 0) at pixel (960, 540).
TEST(BitesDrawn, EachBiteCutsAHoleThroughWhichTheBackgroundShows) {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Food::RegisterFoodComponents(registry);
    registry.Add<FoodTest::ProbePage>();
    registry.Add<ServicesTest::RecordingAnalytics>();
    TestSupport::OffscreenWorld world({"tests/food/fixtures"}, true);
    if (auto why = world.Open(1920, 1080)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("FoodBoot")) << world->LastLoadError();
    ASSERT_TRUE(world->LoadSceneNow("Bites")) << world->LastLoadError();
    world.Frame();
    auto* food = world->FindComponent<Kiv::Food::KivFoodGameBiteable>();
    ASSERT_NE(food, nullptr);
    const Color background{0x30 / 255.f, 0x50 / 255.f, 0xA0 / 255.f, 1};
    auto isBackground = [&](int x, int y) {
        Color c = world.Pixel(x, y);
        return std::abs(c.r - background.r) < 0.02f && std::abs(c.g - background.g) < 0.02f &&
               std::abs(c.b - background.b) < 0.02f;
    };
    ASSERT_FALSE(isBackground(840, 600)) << "the pizza is whole at first";

    food->Bite({-2, 1});
    food->Bite({1.5f, -2});
    food->Bite({1.5f, -2.2f});                           // enlarges the second bite and moves it there
    for (int i = 0; i < 40; ++i) world->Step(1.f / 60);  // the crumbs fall away
    const Platform::Texture& frame = world.Frame();
    std::string error;
    std::filesystem::path file = std::filesystem::path(PIZZA_BINARY_DIR) / "bites.png";
    EXPECT_TRUE(frame.SavePng(file, error)) << error;

    // The background pixels in a box of 2.4 units around a bite.
    auto hole = [&](int cx, int cy) {
        int count = 0;
        for (int y = cy - 72; y <= cy + 72; ++y)
            for (int x = cx - 72; x <= cx + 72; ++x) count += isBackground(x, y);
        return count;
    };
    EXPECT_TRUE(isBackground(840, 600)) << "a hole at the first bite";
    EXPECT_TRUE(isBackground(1050, 408)) << "and at the second";
    int first = hole(840, 600), second = hole(1050, 408);
    EXPECT_GT(first, 2500) << "a bite-sized hole";
    // Scaled by 1.2 in both directions, the enlarged bite is about 1.44 times as big.
    EXPECT_NEAR(static_cast<float>(second) / static_cast<float>(first), 1.44f, 0.1f);
    EXPECT_FALSE(isBackground(960, 540)) << "the rest of the pizza is still drawn";
    EXPECT_FALSE(isBackground(780, 600)) << "beside the first bite";
}

}  // namespace
