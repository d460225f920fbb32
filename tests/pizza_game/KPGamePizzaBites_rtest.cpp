#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameGratterTarget.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza/PizzaComponents.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/OffscreenWorld.h"

namespace {

using Platform::Color;
using Platform::Vec2;

// The served pizza drawn for real: a bite where a topping lies on the melted cheese over the sauce cuts
// through all of them, so the camera's background shows there; so does a bite on the rim. 60 pixels a
// unit, world (0, 0) at pixel (960, 540).
TEST(PizzaBitesDrawn, ABiteCutsThroughTheToppingTheMeltedCheeseTheSauceAndTheRim) {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Pizza::RegisterPizzaComponents(registry);
    registry.Add<ServicesTest::RecordingAnalytics>();
    TestSupport::OffscreenWorld world({"tests/pizza_game/fixtures"}, true);
    if (auto why = world.Open(1920, 1080)) GTEST_SKIP() << *why;
    ASSERT_TRUE(world->LoadSceneNow("MenuBoot")) << world->LastLoadError();
    ASSERT_TRUE(world->LoadSceneNow("GamePizza")) << world->LastLoadError();
    world.Frame();
    auto* gc = world->FindComponent<Kiv::Pizza::KPGameController>();
    auto* pizza = world->FindComponent<Kiv::Pizza::KPGamePizza>();
    ASSERT_TRUE(gc && pizza);
    gc->SelectShape("circle");
    gc->SelectSauceIngred("tomato");
    gc->SelectTopping("mushroom");
    const Vec2 piece{1, 1}, cheese{-1.5f, -1}, rim{0, -3.9f};
    ASSERT_TRUE(pizza->toppings->Place(piece));
    pizza->cheese->OnGrate(cheese);
    pizza->SetBaked();
    pizza->SetBiteable();

    const Color background{0x30 / 255.f, 0x50 / 255.f, 0xA0 / 255.f, 1};
    auto pixel = [](Vec2 p) {
        return std::pair<int, int>(960 + static_cast<int>(p.x * 60), 540 + static_cast<int>(p.y * 60));
    };
    auto isBackground = [&](Vec2 p) {
        auto [x, y] = pixel(p);
        Color c = world.Pixel(x, y);
        return std::abs(c.r - background.r) < 0.02f && std::abs(c.g - background.g) < 0.02f &&
               std::abs(c.b - background.b) < 0.02f;
    };
    world.Frame();
    for (Vec2 p : {piece, cheese, rim}) ASSERT_FALSE(isBackground(p)) << "the pizza is whole at first";

    for (Vec2 p : {piece, cheese, rim}) pizza->biteable->Bite(p);
    for (int i = 0; i < 60; ++i) world->Step(1.f / 60);  // the jitter is over
    const Platform::Texture& frame = world.Frame();
    std::string error;
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(PIZZA_BINARY_DIR) / "pizza-bites.png", error)) << error;
    EXPECT_TRUE(isBackground(piece)) << "through the topping, the melted cheese, the sauce and the body";
    EXPECT_TRUE(isBackground(cheese)) << "through the melted cheese";
    EXPECT_TRUE(isBackground(rim)) << "through the rim";
    EXPECT_FALSE(isBackground({-1, 2})) << "the rest of the pizza is still drawn";
    EXPECT_FALSE(isBackground({0, 0}));
}

}  // namespace
