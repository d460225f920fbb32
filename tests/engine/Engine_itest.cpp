#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneStarter.h"
#include "engine/ZCoreExt.h"
#include "engine/ZEngine.h"
#include "engine/support/EngineProbes.h"
#include "platform/support/TestWorld.h"

namespace {

using EngineTest::Journal;
using Strings = std::vector<std::string>;
using Zorvel::Core::ZEngine;

class EngineScenes : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::RegisterEngineProbes();
        Journal().clear();
    }

    // The journal since the last call.
    Strings Take() {
        Strings taken = Journal();
        Journal().clear();
        return taken;
    }

    TestSupport::TestWorld world{{"tests/engine/fixtures"}};
};

TEST_F(EngineScenes, StartsSystemsAndControllersInOrderAndHandsOverToTheNextScene) {
    ASSERT_TRUE(world->LoadSceneNow("Menu")) << world->LastLoadError();
    ZEngine* engine = ZEngine::Instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(world->SurvivesSceneLoads(&engine->Object()));

    // Creation: every system initialised before any is started, then OnStarted, then the loaded scene.
    EXPECT_EQ(
        Take(),
        (Strings{"A.InitSystem", "B.InitSystem", "C.InitSystem", "A.StartSystem", "B.StartSystem",
                 "C.StartSystem", "A.OnStarted", "B.OnStarted",
                 "A.OnChangeScene ->Menu initial cur= prev=", "B.OnChangeScene ->Menu initial cur= prev="}));
    EXPECT_EQ(engine->CurSceneName(), "Menu");
    EXPECT_EQ(engine->PrevSceneName(), "");

    // The systems are clones named after their templates, under the engine, placed as the template.
    const Platform::SceneObject& engineObject = engine->Object();
    ASSERT_EQ(engineObject.ChildCount(), 3u);
    EXPECT_EQ(engineObject.Child(0)->Name(), "Audio");
    EXPECT_EQ(engineObject.Child(1)->Name(), "Locale");
    EXPECT_EQ(engineObject.Child(2)->Name(), "Loader");
    EXPECT_EQ(engineObject.Child(0)->GetTransform().LocalPosition(), Platform::Vec3(1, 2, 0));

    // Lookups walk the systems in template order: the base finds A, the derived kind B.
    EXPECT_EQ(engine->GetSystem<EngineTest::ProbeSystem>()->label, "A");
    EXPECT_EQ(engine->GetSystem<EngineTest::LateProbeSystem>()->label, "B");
    auto* loader = engine->GetSystem<Zorvel::Tasks::ZTaskQueue>();
    ASSERT_NE(loader, nullptr);

    // First frame: controllers are initialised and announced before any update of the frame.
    world.Frames(1);
    EXPECT_EQ(Take(),
              (Strings{"menu.InitSceneController", "pool.InitSceneController",
                       "menu.OnStartSceneController first=menu", "pool.OnStartSceneController first=menu",
                       "A.UpdateSystem", "B.UpdateSystem", "C.UpdateSystem", "menu.UpdateSceneController",
                       "pool.UpdateSceneController"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (Strings{"A.UpdateSystem", "B.UpdateSystem", "C.UpdateSystem",
                               "menu.UpdateSceneController", "pool.UpdateSceneController"}));

    // "Menu" to "Game" through the loader: its single task runs on the third update and the scene is
    // replaced at the end of that frame.
    Zorvel::Core::ZCoreExt::LoadScene(*loader, "Game");
    world.Frames(2);
    EXPECT_EQ(world->ActiveSceneName(), "Menu");
    Take();
    world.Frames(1);
    EXPECT_EQ(world->ActiveSceneName(), "Game");
    EXPECT_EQ(Take(),
              (Strings{"A.UpdateSystem", "B.UpdateSystem", "C.UpdateSystem", "menu.UpdateSceneController",
                       "pool.UpdateSceneController", "A.OnChangeScene Menu->Game cur=Menu prev=Menu",
                       "B.OnChangeScene Menu->Game cur=Menu prev=Menu"}));
    EXPECT_EQ(engine->CurSceneName(), "Game");
    EXPECT_EQ(engine->PrevSceneName(), "Menu");
    EXPECT_FALSE(loader->IsBusy());

    // The scene's own engine gave way: it cloned nothing and is gone after the frame; the first one runs on.
    EXPECT_EQ(ZEngine::Instance(), engine);
    EXPECT_EQ(world->FindComponents<ZEngine>().size(), 2u);
    world.Frames(1);
    EXPECT_EQ(Take(),
              (Strings{"game.InitSceneController", "game.OnStartSceneController first=game", "A.UpdateSystem",
                       "B.UpdateSystem", "C.UpdateSystem", "game.UpdateSceneController"}));
    EXPECT_EQ(world->FindComponents<ZEngine>().size(), 1u);
    EXPECT_EQ(ZEngine::Instance(), engine);
    EXPECT_EQ(engine->Systems().size(), 3u);
    auto* starter = world->FindComponent<Zorvel::Core::SceneStarter>();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->Engine(), engine);

    world.Frames(1);
    EXPECT_EQ(Take(),
              (Strings{"A.UpdateSystem", "B.UpdateSystem", "C.UpdateSystem", "game.UpdateSceneController"}));
}

TEST_F(EngineScenes, RestartLoadsTheActiveSceneAgainAndAGoneRuntimeLeavesNoEngine) {
    {
        TestSupport::TestWorld other{{"tests/engine/fixtures"}};
        ASSERT_TRUE(other->LoadSceneNow("Menu"));
        ZEngine* engine = ZEngine::Instance();
        ASSERT_NE(engine, nullptr);
        auto* loader = engine->GetSystem<Zorvel::Tasks::ZTaskQueue>();
        int acted = 0;
        Zorvel::Core::ZCoreExt::RestartScene(*loader, [&] { ++acted; });
        Take();
        other.Frames(6);  // two tasks: the callback on the third update, the load on the sixth
        EXPECT_EQ(acted, 1);
        EXPECT_EQ(engine->PrevSceneName(), "Menu");
        EXPECT_EQ(engine->CurSceneName(), "Menu");
        EXPECT_EQ(other->ActiveSceneName(), "Menu");
        Strings journal = Take();
        EXPECT_NE(std::find(journal.begin(), journal.end(), "A.OnChangeScene Menu->Menu cur=Menu prev=Menu"),
                  journal.end());
    }
    EXPECT_EQ(ZEngine::Instance(), nullptr)
        << "an engine destroyed with its runtime is no longer the instance";

    // A fresh run makes a fresh engine.
    ASSERT_TRUE(world->LoadSceneNow("Menu"));
    ASSERT_NE(ZEngine::Instance(), nullptr);
    EXPECT_EQ(ZEngine::Instance()->Object().World(), &*world);
}

}  // namespace
