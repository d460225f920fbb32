/*
 * Runs kitchen tools that lack parts through normal use and checks that each gap is reported once,
 * with the path of the object concerned. Three drags cover the tools that are held by a finger,
 * and direct calls cover the others. Frames are run after the calls, so that reports made during
 * updates are in the log before it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/KivFoodGameStove.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"

namespace {

using Platform::Vec2;

TEST(BadTools, EachMissingPartIsToldOnceWithTheToolsPathAndTheSceneRunsOn) {
    FoodTest::FoodWorld app;
    ASSERT_TRUE(app.Load("BadTools")) << app.world->LastLoadError();
    app.Frames(1);
    // Use every tool as a game would.
    for (Vec2 at : {Vec2(-10, 4), Vec2(-6, 4), Vec2(0, 4)}) {
        // One full drag: from (-6, 4) the finger moves to (-5, 5) and then to (-4, 4), where it
        // lets go.
        app.Press(app.ScreenPoint(at));
        app.MoveTo(app.ScreenPoint(at + Vec2(1, 1)));
        app.MoveTo(app.ScreenPoint(at + Vec2(2, 0)));
        app.Release(app.ScreenPoint(at + Vec2(2, 0)));
    }
    app.Find<Kiv::Food::KivFoodGameStove>()->Switch(true);
    app.Find<Kiv::Food::KivFoodGameDoughPeel>()->Paddle();
    // Grating a piece and finishing by force are both tried, since the target has no template to
    // make pieces from.
    app.Find<Kiv::Food::KivFoodGameGratterTarget>()->OnGrate({0, 0});
    app.Find<Kiv::Food::KivFoodGameGratterTarget>()->ForceDone();
    auto* food = app.Find<Kiv::Food::KivFoodGameBiteable>();
    // The food is enabled first, as in play, and then bitten directly at a point, because without
    // bounds a tap could not find it.
    food->IsEnabled.Next(true);
    food->Bite({6, -4});
    // The search by base class finds stirrers of different kinds, so they are all finished in one
    // loop.
    for (Kiv::Food::KivFoodGameStirrerBase* s :
         app.world->FindComponents<Kiv::Food::KivFoodGameStirrerBase>())
        s->ForceDone();
    // Many more frames than one, so a message that is written again on each update would be
    // counted more than once.
    app.Frames(90);

    const std::vector<std::string> expected = {
        "stirrer /Kitchen/LostWhisk: no stirTarget to stir",
        "stirrer /Kitchen/LostWhisk: no tool to show in the finger's hand",
        "stirrer /Kitchen/Stiff: no tool to show in the finger's hand",
        "stirrer /Kitchen/Stiff: no ZDraggable, so it cannot be held",
        "stirrer /Kitchen/Stiff: no stirLeftLimit to slide the tool to",
        "stirable /Kitchen/Soup: no sprite renderer to show the mixture",
        "stirable /Kitchen/Soup: needs at least two spriteSteps, has 1",
        "stove /Kitchen/Stove: no knob (srSwitch)",
        "stove /Kitchen/Stove: no light (srLedOn)",
        "stove /Kitchen/Stove: no hob (srPan) for the heat",
        "dough peel /Kitchen/Peel: no dough to fetch",
        "grater /Kitchen/Grater: no block to grate (srObject)",
        "grater /Kitchen/Grater: no target to grate onto",
        "grater target /Kitchen/Cheese: no templatePiece to make grated pieces with",
        "biteable /Kitchen/Food: no bite mask template, so bites leave no hole",
        "biteable /Kitchen/Food: no srBounds, so nothing can be bitten",
    };
    const auto& messages = Platform::Log::Messages();
    // Just the listed messages are counted here; other lines in the log do not change the result.
    for (const std::string& m : expected) EXPECT_EQ(std::count(messages.begin(), messages.end(), m), 1) << m;
    // Shows that none of the calls made the game leave or lose the scene.
    EXPECT_EQ(app.world->ActiveSceneName(), "BadTools");
}

}  // namespace
