#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameGratterTarget.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaSliceGroup.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza/PizzaComponents.h"
#include "pizza_game/support/MenuWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/OffscreenWorld.h"

namespace {

using Platform::Color;
using Platform::Vec2;

// The served pizza drawn for real, 60 pixels a unit, world (0, 0) at pixel (960, 540).
class PizzaDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Platform::ComponentRegistry::Global();
        Kiv::Pizza::RegisterPizzaComponents(registry);
        registry.Add<ServicesTest::RecordingAnalytics>();
        if (auto why = world.Open(1920, 1080)) GTEST_SKIP() << *why;
        ASSERT_TRUE(world->LoadSceneNow("MenuBoot")) << world->LastLoadError();
        ASSERT_TRUE(world->LoadSceneNow("GamePizza")) << world->LastLoadError();
        world.Frame();
        gc = world->FindComponent<Kiv::Pizza::KPGameController>();
        pizza = world->FindComponent<Kiv::Pizza::KPGamePizza>();
        ASSERT_TRUE(gc && pizza);
    }
    Color PixelAt(Vec2 p) {
        return world.Pixel(960 + static_cast<int>(p.x * 60), 540 + static_cast<int>(p.y * 60));
    }
    bool IsBackground(Vec2 p) {
        Color c = PixelAt(p);
        return std::abs(c.r - Background.r) < 0.02f && std::abs(c.g - Background.g) < 0.02f &&
               std::abs(c.b - Background.b) < 0.02f;
    }
    static constexpr Color Background{0x30 / 255.f, 0x50 / 255.f, 0xA0 / 255.f, 1};
    TestSupport::OffscreenWorld world{{"tests/pizza_game/fixtures"}, true};
    Kiv::Pizza::KPGameController* gc = nullptr;
    Kiv::Pizza::KPGamePizza* pizza = nullptr;
};

// A bite where a topping lies on the melted cheese over the sauce cuts through all of them, so the
// camera's background shows there; so does a bite on the rim.
TEST_F(PizzaDrawn, ABiteCutsThroughTheToppingTheMeltedCheeseTheSauceAndTheRim) {
    gc->SelectShape("circle");
    gc->SelectSauceIngred("tomato");
    gc->SelectTopping("mushroom");
    const Vec2 piece{1, 1}, cheese{-1.5f, -1}, rim{0, -3.9f};
    ASSERT_TRUE(pizza->toppings->Place(piece));
    pizza->cheese->OnGrate(cheese);
    pizza->SetBaked();
    pizza->SetBiteable();

    world.Frame();
    for (Vec2 p : {piece, cheese, rim}) ASSERT_FALSE(IsBackground(p)) << "the pizza is whole at first";

    for (Vec2 p : {piece, cheese, rim}) pizza->biteable->Bite(p);
    for (int i = 0; i < 60; ++i) world->Step(1.f / 60);  // the jitter is over
    const Platform::Texture& frame = world.Frame();
    std::string error;
    EXPECT_TRUE(frame.SavePng(std::filesystem::path(PIZZA_BINARY_DIR) / "pizza-bites.png", error)) << error;
    EXPECT_TRUE(IsBackground(piece)) << "through the topping, the melted cheese, the sauce and the body";
    EXPECT_TRUE(IsBackground(cheese)) << "through the melted cheese";
    EXPECT_TRUE(IsBackground(rim)) << "through the rim";
    EXPECT_FALSE(IsBackground({-1, 2})) << "the rest of the pizza is still drawn";
    EXPECT_FALSE(IsBackground({0, 0}));
}

// A star is narrower between its points than the cut lines are long: a line stops at the pizza's edge
// there instead of running on over what lies around it. The line here runs up and to the right, where
// the star's edge is 2.56 units from its middle and the line 3.28 long.
TEST_F(PizzaDrawn, ACutLineStaysOnAStarShapedPizza) {
    gc->SelectShape("star");
    while (!pizza->IsMakeShapeDone.Value()) pizza->MakeShape();
    pizza->SetBaked();
    pizza->SetBiteable();
    auto* slices = world->FindComponent<Kiv::Pizza::KPGamePizzaSliceGroup>();
    ASSERT_NE(slices, nullptr);
    auto along = [](float distance) { return Vec2{distance * 0.7071f, distance * 0.7071f}; };
    world.Frame();
    Color before = PixelAt(along(2));
    slices->Slice();
    for (int i = 0; i < 120; ++i) world->Step(1.f / 60);  // the line is drawn in full
    world.Frame();
    Color after = PixelAt(along(2));
    EXPECT_GT(std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b),
              0.1f)
        << "the line is drawn on the pizza";
    EXPECT_TRUE(IsBackground(along(3.05f))) << "past the star's edge the line is not drawn";
}

}  // namespace
