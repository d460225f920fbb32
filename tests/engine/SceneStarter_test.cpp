/*
 * Follows scene controllers from the starter's object list through their start-up and updates.
 * Probe controllers write each call to a shared journal, so the order of calls can be compared as
 * plain text. The starter's list is filled before the first frame runs, because that frame
 * collects the controllers and starts them.
 */
#include "engine/SceneStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/EngineProbes.h"
#include "platform/core/Log.h"
#include "platform/support/TestWorld.h"

namespace {

using EngineTest::Journal;
using EngineTest::ProbeController;
using Platform::SceneObject;
using Zorvel::Core::SceneStarter;
using Strings = std::vector<std::string>;

class SceneStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::RegisterEngineProbes();
        // The journal is shared between tests, so entries from an earlier one must be dropped
        // first.
        Journal().clear();
    }

    SceneObject& Controller(const std::string& label) {
        SceneObject& object = world->CreateObject(label);
        // The same label names the object and its probe, which lets a journal line be traced to
        // its object.
        object.AddComponent<ProbeController>().label = label;
        return object;
    }

    TestSupport::TestWorld world;
};

TEST_F(SceneStarterTest, CollectsEachControllerOnceAndSkipsObjectsWithout) {
    SceneObject& first = Controller("first");
    SceneObject& second = Controller("second");
    SceneObject& plain = world->CreateObject("Plain");
    auto& starter = world->CreateObject("Starter").AddComponent<SceneStarter>();
    starter.m_sceneControllerObjs = {&first, &plain, &second, &first, nullptr};

    world.Frames(1);
    // Each phase finishes for all controllers before the next begins: both are initialised, then
    // both started, then both updated.
    EXPECT_EQ(Journal(), (Strings{"first.InitSceneController", "second.InitSceneController",
                                  "first.OnStartSceneController first=first",
                                  "second.OnStartSceneController first=first", "first.UpdateSceneController",
                                  "second.UpdateSceneController"}));
    EXPECT_EQ(starter.Controllers().size(), 2u);
    // The repeated first is dropped without a message; only the plain object and the null entry
    // are reported.
    EXPECT_EQ(Platform::Log::Messages(),
              (Strings{"scene controller objects /Plain is not a scene controller",
                       "scene controller objects none is not a scene controller"}));
    EXPECT_EQ(starter.Engine(), nullptr);  // no engine in this world

    // Clearing here shows that the second frame only updates and does not initialise or start
    // again.
    Journal().clear();
    world.Frames(1);
    EXPECT_EQ(Journal(), (Strings{"first.UpdateSceneController", "second.UpdateSceneController"}));
}

TEST_F(SceneStarterTest, GetControllerWalksInStartUpOrder) {
    SceneObject& loader = world->CreateObject("Loader");
    loader.AddComponent<EngineTest::ProbeTaskQueue>();  // a component, but not a controller
    SceneObject& b = Controller("b");
    SceneObject& a = Controller("a");
    auto& starter = world->CreateObject("Starter").AddComponent<SceneStarter>();
    starter.m_sceneControllerObjs = {&loader, &b, &a};
    world.Frames(1);
    // Two controllers match the type, and the one listed earlier wins.
    EXPECT_EQ(starter.GetController<ProbeController>()->label, "b");
    EXPECT_EQ(starter.GetController<EngineTest::ProbeTaskQueue>(false), nullptr);
    EXPECT_EQ(a.GetComponent<ProbeController>()->starter, &starter);
}

}  // namespace
