/*
 * Loads a scene whose serving tools and stations lack parts, uses them all, and compares the log
 * with an exact list of messages. The pages are turned first, then the tools are dragged and the
 * stations called directly, and a long run of frames follows. Checking the log at the very end
 * lets a message that is repeated on later use or in later frames be noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ZEngine.h"
#include "food/KivFoodGameIceMachine.h"
#include "food/KivFoodGameScrollSnap.h"
#include "food/KivFoodGameScrollTopping.h"
#include "food/KivFoodGameToppingTarget.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

using Platform::Vec2;

TEST(BadServing, EachMissingPartOfAServingToolOrStationIsToldOnceWithItsPathAndTheSceneRunsOn) {
    // The log is shared by the whole process and its total size is compared below, so messages of
    // earlier tests must go. Clearing before the world is built means that messages from its start
    // count too.
    Platform::Log::ClearMessages();
    FoodTest::FoodWorld app;
    // The food is chosen before the scene is loaded, so that it is already set when the scene's
    // objects start.
    Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Food::KivFoodSystem>(false)->SetSelectedFood("soup");
    ASSERT_TRUE(app.Load("BadServing")) << app.world->LastLoadError();
    app.Frames(1);
    // Use every tool as a game would, and show every station.
    auto* gc = app.Find<Kiv::Food::KivFoodGameController>();
    for (int page = 0; page < 4; ++page) {
        gc->ToPage(page);
        // Gives a page time to come in before the next one is asked for.
        app.Frames(30);
    }
    // World positions where a drag begins. From (-10, 4) the finger goes to (-9.5, 5), then to
    // (-11, 6), and lets go there, so press, move and release are all exercised.
    for (Vec2 at : {Vec2(-10, 4), Vec2(8, 4), Vec2(8, -2), Vec2(0, -7)}) {
        app.Press(app.ScreenPoint(at));
        app.MoveTo(app.ScreenPoint(at + Vec2(0.5f, 1)));
        app.MoveTo(app.ScreenPoint(at + Vec2(-1, 2)));
        app.Release(app.ScreenPoint(at + Vec2(-1, 2)));
    }
    auto* machine = app.Find<Kiv::Food::KivFoodGameIceMachine>();
    // These stations are driven through their methods, which reaches the code for missing parts
    // without needing something on screen to press.
    machine->Show(0.2f);
    machine->ToggleSwitch();
    app.Find<Kiv::Food::KivFoodGameScrollTopping>()->Show({0, -6});
    auto* cake = app.Find<Kiv::Food::KivFoodGameToppingTarget>();
    // A null topping has to be refused without a crash, on a target that lacks the parts for
    // taking one.
    EXPECT_FALSE(cake->TryAddTopping(nullptr, {0, 0}));
    for (auto* panel : app.world->FindComponents<Kiv::Food::KivFoodGameScrollSnap>()) {
        // Steps forward and back on every panel found, including the one without pages, where
        // there is nothing to step to.
        panel->SetNext().SetPrev();
        panel->Show(false);
    }
    app.Frames(300);

    const std::vector<std::string> expected = {
        "ladle page /Kitchen/LadlePage needs its ladle, with a pot and a plate",
        "ice page /Kitchen/IcePage needs its machine, with a body, and its switch",
        "topping page /Kitchen/ToppingPage needs its strip and its target",
        "panel page /Kitchen/PanelPage needs its panel, coneTop and templateScoop",
        "ladle /Kitchen/Ladle: no food in the ladle (srSauce)",
        "ladle /Kitchen/Ladle: no pot to scoop from (scoopable)",
        "ladle /Kitchen/Ladle: no plate to pour onto (scoopTarget)",
        "ice machine /Kitchen/Machine: no body to slide in and tremble",
        "ice machine /Kitchen/Machine: no contents to spin (parentContent)",
        "ice machine /Kitchen/Machine: no ice layer (srIce)",
        "ice machine /Kitchen/Machine: no switch (srSwitch)",
        "topping strip /Kitchen/Strip: its templateItem has no sprite renderer to show a topping",
        "topping strip /Kitchen/Strip: no draggedItem: a pulled topping can be neither shown nor handed on",
        "topping target /Kitchen/Cake: no outline (boundRenderers): it takes no topping",
        "topping target /Kitchen/Cake: no templateItem: it takes no topping",
        "topping target /Kitchen/Cake: no trashPos: pieces fly off in place",
        "panel /Kitchen/Empty: no pages to show",
        "panel /Kitchen/Empty: no boundRenderer to measure the pages by; they keep the scene's spacing",
        "strip item /Kitchen/Board/Page/Blank: no sprite renderer to measure it by; it cannot be pressed",
    };
    const auto& messages = Platform::Log::Messages();
    // The messages may come in any order. A count of 0 means a missing part went untold, and 2 or
    // more that it was told again.
    for (const std::string& m : expected) EXPECT_EQ(std::count(messages.begin(), messages.end(), m), 1) << m;
    // The 19 expected lines are all different, so with one of each found, an equal total proves
    // that nothing else was logged.
    EXPECT_EQ(messages.size(), expected.size()) << ::testing::PrintToString(messages);
    EXPECT_EQ(app.world->ActiveSceneName(), "BadServing");
}

}  // namespace
