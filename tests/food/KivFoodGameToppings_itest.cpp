/*
 * Drives the topping strip and the food it decorates with simulated finger drags in the fixture
 * scene. Open selects a food, loads the scene and connects the strip's release event to the
 * target; Drag then turns world points into pointer input. The tests check where a pulled piece
 * ends up, how pieces are reused, where the strip comes to rest and what a bad topping list leaves
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ZEngine.h"
#include "food/KivFoodGameScrollTopping.h"
#include "food/KivFoodGameToppingTarget.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameScrollTopping;
using Kiv::Food::KivFoodGameToppingTarget;
using Platform::Vec2;

struct Toppings : ::testing::Test {
    // The food is selected before the scene loads, so the strip finds it when it starts. The
    // ASSERT macros return without a value, which is why this returns void and hands its results
    // over through the fields.
    void Open(const std::string& food) {
        Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Food::KivFoodSystem>(false)->SetSelectedFood(food);
        ASSERT_TRUE(app.Load("Toppings")) << app.world->LastLoadError();
        app.Frames(1);
        strip = app.Find<KivFoodGameScrollTopping>();
        target = app.Find<KivFoodGameToppingTarget>();
        // As a game links them: a topping let go is offered to the food.
        strip->OnReleasedDraggedItem += [this](Platform::SpriteRenderer* sr) { target->TryAddTopping(*sr); };
        strip->Show(strip->GetTransform().Position().XY());
        app.Frames(60);
    }
    // A finger along the world points, a frame per point, lifted at the last.
    void Drag(std::initializer_list<Vec2> path) {
        auto it = path.begin();
        app.Press(app.ScreenPoint(*it));
        for (++it; it != path.end(); ++it) app.MoveTo(app.ScreenPoint(*it));
        app.Release(app.ScreenPoint(*(path.end() - 1)));
        app.Frames(1);
    }
    Vec2 ItemAt(int i) const {
        return strip->Items()[static_cast<std::size_t>(i)]->GetTransform().Position().XY();
    }

    FoodTest::FoodWorld app;
    KivFoodGameScrollTopping* strip = nullptr;
    KivFoodGameToppingTarget* target = nullptr;
};

TEST_F(Toppings, APulledToppingLandsOnTheFoodAndComesBackWithItsNextVariant) {
    Open("soup");
    ASSERT_EQ(strip->Items().size(), 2u);
    Vec2 from = ItemAt(0);
    // The first two steps go straight up, which pulls the topping out of the strip; the last ends
    // over the food. The piece placed keeps basil_1, while the strip's item moves on to basil_2.
    Drag({from, from + Vec2(0, 1), from + Vec2(0, 2), {0.5f, 2}});
    ASSERT_EQ(target->ItemCount(), 1);
    EXPECT_EQ(target->Items()[0]->Renderer()->sprite->ResourcePath(), "toppings/basil_1");
    EXPECT_FALSE(strip->draggedItem->Object().IsActiveSelf());
    auto* item = strip->Items()[0];
    EXPECT_TRUE(item->Object().IsActiveSelf());
    EXPECT_TRUE(item->IsPulsing());
    EXPECT_EQ(item->SpriteImg()->ResourcePath(), "toppings/basil_2");
}

TEST_F(Toppings, APieceDraggedOffTheFoodFliesAwayAndIsReused) {
    Open("soup");
    ASSERT_TRUE(target->TryAddTopping(strip->Items()[1]->SpriteImg(), {1, 2}));
    auto* piece = target->Items()[0];
    Drag({{1, 2}, {3, 5}, {7, 7}});
    EXPECT_TRUE(piece->IsFlying());
    EXPECT_TRUE(piece->Disabled);
    app.Frames(62);
    EXPECT_FALSE(piece->Object().IsActiveSelf());
    EXPECT_NEAR(piece->GetTransform().Position().y, 12, 1e-3);
    EXPECT_EQ(target->ItemCount(), 0);
    ASSERT_TRUE(target->TryAddTopping(strip->Items()[1]->SpriteImg(), {-1, 2}));
    // The same pointer means that the piece that flew off was taken again instead of a new one
    // being made.
    EXPECT_EQ(target->Items()[0], piece);
    EXPECT_FALSE(piece->Disabled);
}

TEST_F(Toppings, OutsideTheOutlineNothingIsPlaced) {
    Open("soup");
    EXPECT_FALSE(target->TryAddTopping(strip->Items()[0]->SpriteImg(), {0, -6}));
    EXPECT_EQ(target->ItemCount(), 0);
}

TEST_F(Toppings, ScrolledPastEitherEndTheStripSnapsBack) {
    Open("soup");
    const float lowest = strip->LowestX();
    ASSERT_FLOAT_EQ(lowest, -3);
    struct Case {
        // With the strip's range from -3 to 0, a drag by 4 springs back to 0 and one by -6 to -3,
        // while -2 lies inside and stays.
        float by, restsAt;
    } cases[] = {{4, 0}, {-6, lowest}, {-2, -2}};
    for (const Case& c : cases) {
        Vec2 start{ItemAt(0).x + 0.5f, -7};
        Drag({start, start + Vec2(c.by / 2, 0), start + Vec2(c.by, 0)});
        app.Frames(15);
        EXPECT_NEAR(strip->parentItem->Position().x, c.restsAt, 1e-3) << "by " << c.by;
        // Back to x = 0, so that each case measures its drag from the same place.
        strip->parentItem->SetPosition({0, strip->parentItem->Position().y, 0});
    }
}

TEST_F(Toppings, AMissingOrBrokenToppingListIsSaidOnceAndTheStripStaysEmpty) {
    // Quiet mode still records messages, which Errors() counts below. Clearing them for each food
    // keeps the counts apart.
    Platform::Log::SetQuiet(true);
    for (const char* food : {"stew", "broken"}) {
        Platform::Log::ClearMessages();
        Open(food);
        EXPECT_EQ(app.Errors(std::string("kitchentest/toppings/") + food).size(), 1u) << food;
        EXPECT_TRUE(strip->Items().empty());
        EXPECT_TRUE(strip->Disabled);
    }
    Platform::Log::SetQuiet(false);
}

}  // namespace
