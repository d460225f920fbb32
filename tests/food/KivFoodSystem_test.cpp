/*
 * Checks that the food system keeps its play counter across scene loads within one launch and
 * begins again at zero in the next.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/ZEngine.h"
#include "food/FoodComponents.h"
#include "food/KivFoodSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/TestWorld.h"

namespace {

using Kiv::Food::KivFoodSystem;

// Components are registered before the boot scene loads, since the scene is built from them.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
KivFoodSystem* Launch(TestSupport::TestWorld& world) {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Food::RegisterFoodComponents(registry);
    EXPECT_TRUE(world->LoadSceneNow("Boot")) << world->LastLoadError();
    return Zorvel::Core::ZEngine::Instance()->GetSystem<KivFoodSystem>();
}

TEST(KivFoodSystem, CountsTheGameScenesOfOneRunAndStartsFromZeroAtEveryLaunch) {
    for (int launch = 0; launch < 2; ++launch) {
        // Destroyed at the end of each pass, so the second pass is a fresh launch in the same
        // process. A counter kept in a static would show 3 there instead of 0.
        TestSupport::TestWorld world{{"tests/food/fixtures"}};
        KivFoodSystem* food = Launch(world);
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->PlayCounter(), 0) << "launch " << launch;
        EXPECT_EQ(food->SelectedFood(), "") << "no food chosen unless a game sets one";
        for (int game = 1; game <= 3; ++game) {
            ASSERT_TRUE(world->LoadSceneNow("Game"));
            EXPECT_EQ(food->IncrementPlayCounter(), game);
        }
        EXPECT_EQ(food->PlayCounter(), 3);
        EXPECT_EQ(Zorvel::Core::ZEngine::Instance()->GetSystem<KivFoodSystem>(), food)
            << "it survives the scenes";
    }
}

}  // namespace
