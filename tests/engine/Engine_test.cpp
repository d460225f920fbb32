/*
 * Tests the engine's life cycle with probe systems that write each call into a shared journal.
 * Engines are cloned from templates, as they would be from a prefab, and cloning alone is enough
 * to create, initialise and start their systems. The first engine becomes the global instance, a
 * later one gives way to it, and destroying it frees the place for a successor. Because journal
 * and instance are global, the fixture clears the journal before each test and the tests compare
 * whole call sequences.
 */
#include "engine/ZEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/EngineProbes.h"
#include "platform/core/Log.h"
#include "platform/support/TestWorld.h"

namespace {

using EngineTest::Journal;
using EngineTest::ProbeSystem;
using Platform::SceneObject;
using Zorvel::Core::ZEngine;
using Strings = std::vector<std::string>;

// Builds engines and system templates for the tests and owns both the templates and the world that
// the clones live in.
class EngineTest_ : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::RegisterEngineProbes();
        Journal().clear();
    }
    // Tests install handlers that refer to their local counters. Removing them here also covers a
    // test that an ASSERT ended early.
    void TearDown() override { Zorvel::Assert::SetHandler({}); }

    // A template outside the world, as a prefab is.
    SceneObject& Template(const std::string& name) {
        // Each object has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        return *templates.emplace_back(std::make_unique<SceneObject>(name));
    }

    SceneObject& SystemTemplate(const std::string& name, bool late = false) {
        SceneObject& object = Template(name);
        // The late kind derives from ProbeSystem, so both branches yield a reference to the added
        // component as its base, without a copy.
        auto& system =
            late ? object.AddComponent<EngineTest::LateProbeSystem>() : object.AddComponent<ProbeSystem>();
        system.label = name;
        return object;
    }

    ZEngine* StartEngine(std::vector<SceneObject*> systemTemplates) {
        SceneObject& object = Template("Engine");
        // The list must be set before cloning, because the clone starts its systems within
        // CloneUnder.
        object.AddComponent<ZEngine>().m_systemTemplates = std::move(systemTemplates);
        return world->CloneUnder(object)->GetComponent<ZEngine>();
    }

    // Declared before the world and so destroyed after it: the templates outlive the clones made
    // from them.
    std::vector<std::unique_ptr<SceneObject>> templates;
    TestSupport::TestWorld world;
};

TEST_F(EngineTest_, LookupFindsTheFirstMatchingSystemInTemplateOrder) {
    ZEngine* engine =
        StartEngine({&SystemTemplate("A"), &SystemTemplate("B", true), &SystemTemplate("C", true)});
    ASSERT_EQ(ZEngine::Instance(), engine);
    EXPECT_EQ(engine->GetSystem<ProbeSystem>()->label, "A");
    EXPECT_EQ(engine->GetSystem<EngineTest::LateProbeSystem>()->label, "B");
    // Asking for the common interface matches every system, so the first one wins.
    EXPECT_EQ(engine->GetSystem<Zorvel::Core::ISystem>(), engine->Systems().front());

    int asserted = 0;
    Zorvel::Assert::SetHandler([&](std::string_view, const SceneObject*) { ++asserted; });
    // A failed lookup raises one assert and still returns null; passing false keeps it quiet, so
    // the count stays at 1.
    EXPECT_EQ(engine->GetSystem<EngineTest::ProbeTaskQueue>(), nullptr);
    EXPECT_EQ(asserted, 1);
    EXPECT_EQ(engine->GetSystem<EngineTest::ProbeTaskQueue>(false), nullptr);
    EXPECT_EQ(asserted, 1);
}

TEST_F(EngineTest_, TemplatesWithoutASystemAreReportedAndSkipped) {
    SceneObject& bare = Template("Bare");
    // The null entry and the object without a system each cost one log message, in list order, and
    // B after them still starts.
    ZEngine* engine = StartEngine({&SystemTemplate("A"), nullptr, &bare, &SystemTemplate("B")});
    EXPECT_EQ(Journal(), (Strings{"A.InitSystem", "B.InitSystem", "A.StartSystem", "B.StartSystem",
                                  "A.OnStarted", "B.OnStarted"}));
    EXPECT_EQ(engine->Systems().size(), 2u);
    const auto& messages = Platform::Log::Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("not set"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("Bare"), std::string::npos) << messages[1];
}

TEST_F(EngineTest_, ADuplicateEngineDestroysItselfWithoutTouchingAnything) {
    ZEngine* first = StartEngine({&SystemTemplate("A")});
    Journal().clear();
    ZEngine* second = StartEngine({&SystemTemplate("Z")});
    EXPECT_EQ(ZEngine::Instance(), first);
    // Until the frame ends the duplicate still exists and is kept across scene loads like the
    // first, but it has no clones and no systems.
    EXPECT_TRUE(world->SurvivesSceneLoads(&second->Object()));
    EXPECT_EQ(second->Object().ChildCount(), 0u);
    EXPECT_TRUE(second->Systems().empty());
    world.Frames(1);
    // Z never appears, neither initialised nor updated, while the first engine goes on as before.
    EXPECT_EQ(Journal(), Strings{"A.UpdateSystem"});
    EXPECT_EQ(world->FindComponents<ZEngine>(), std::vector<ZEngine*>{first});
    EXPECT_EQ(ZEngine::Instance(), first);
}

TEST_F(EngineTest_, ADestroyedEngineIsNoLongerTheInstance) {
    ZEngine* first = StartEngine({&SystemTemplate("A")});
    world->Destroy(&first->Object());
    // Destruction takes effect with the frame, so the instance is checked only after it.
    world.Frames(1);
    EXPECT_EQ(ZEngine::Instance(), nullptr);
    Journal().clear();
    // With the place free again, this engine starts fully instead of giving way as a duplicate.
    ZEngine* next = StartEngine({&SystemTemplate("B")});
    EXPECT_EQ(ZEngine::Instance(), next);
    EXPECT_EQ(Journal().front(), "B.InitSystem");
    // The destroyed engine no longer hears scene loads.
    world->OnSceneLoaded.Raise(Platform::Scene{"Somewhere", 99});
    EXPECT_EQ(next->CurSceneName(), "Somewhere");
}

TEST_F(EngineTest_, RaisesScreenSizeChangedOnlyWhenTheSizeChanges) {
    ZEngine* engine = StartEngine({});
    int changes = 0;
    engine->OnScreenSizeChanged += [&] { ++changes; };
    world->SetScreen(world->ScreenWidth(), world->ScreenHeight(), 300);  // only the density changed
    EXPECT_EQ(changes, 0);
    world->SetScreen(800, 600, 160);
    EXPECT_EQ(changes, 1);
    // Swapping width and height, as a rotation does, counts as a change too.
    world->SetScreen(600, 800, 160);
    EXPECT_EQ(changes, 2);
}

TEST_F(EngineTest_, SystemsAreUpdatedInOrder) {
    ZEngine* engine = StartEngine({&SystemTemplate("A"), &SystemTemplate("B")});
    Journal().clear();
    // Calling Update directly gives exactly one pass over the systems, with no frame of the world
    // involved.
    engine->Update(0.25f);
    EXPECT_EQ(Journal(), (Strings{"A.UpdateSystem", "B.UpdateSystem"}));
}

}  // namespace
