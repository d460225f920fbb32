#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneReader.h"
#include "platform/support/Probe.h"
#include "platform/support/TestWorld.h"

using namespace Platform;
using TestSupport::Probe;

namespace {

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterProbes();
        Probe::Journal().clear();
    }
    TestSupport::TestWorld world{{"tests/platform/fixtures"}};
};

TEST_F(SceneFiles, ReadsEveryKindOfFieldAndResolvesReferences) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen")) << world->LastLoadError();
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen");

    SceneObject* table = world->FindObject("/Table");
    ASSERT_NE(table, nullptr);
    auto* probe = table->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->number, 2.5f);
    EXPECT_EQ(probe->count, 3);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->offset, Vec2(4, 5));
    EXPECT_FLOAT_EQ(probe->tint.g, 128 / 255.f);
    EXPECT_FLOAT_EQ(probe->tint.a, 128 / 255.f);
    EXPECT_EQ(probe->mood, TestSupport::Mood::Happy);
    EXPECT_EQ(probe->steps, (std::vector<float>{1, 2, 3}));
    EXPECT_FLOAT_EQ(probe->nested.speed, 4);
    EXPECT_EQ(probe->nested.id, "x");
    EXPECT_EQ(probe->target, world->FindObject("/Table/Bowl/Spoon"));
    EXPECT_EQ(probe->partner, world->FindObject("/Shelf")->GetComponent<Probe>());
    ASSERT_EQ(probe->templates.size(), 2u);
    EXPECT_EQ(probe->templates[0]->Name(), "Jar");
    EXPECT_EQ(probe->templates[0]->World(), nullptr) << "a prefab stays a template outside the world";

    Transform& t = table->GetTransform();
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(t.LocalRotation(), 90);
    EXPECT_EQ(t.LocalScale(), Vec3(2, 2, 1));

    SceneObject* jar = world->FindObject("/JarOnShelf");
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->GetComponent<Probe>()->target, jar->Find("Lid"))
        << "prefab references point into the instance";
    EXPECT_EQ(jar->GetTransform().LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(SceneFiles, OnCreatedRunsAtLoadStartAndUpdateInTheFirstFrameInactiveObjectsWait) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    auto& journal = Probe::Journal();
    EXPECT_EQ(journal, (std::vector<std::string>{"table:created", "spoon:created", "shelf:created",
                                                 "jar:created", "lid:created"}));
    journal.clear();
    world.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"table:first-frame", "shelf:first-frame", "jar:first-frame",
                                                 "lid:first-frame", "table:update", "shelf:update",
                                                 "jar:update", "lid:update"}));
    journal.clear();
    world->FindObject("/Table/Bowl/Spoon")->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"spoon:first-frame", "table:update", "spoon:update",
                                                 "shelf:update", "jar:update", "lid:update"}));
}

struct BadFile {
    const char* name;
    const char* text;
    std::vector<std::string> parts;  // every part must appear in the message
};

TEST_F(SceneFiles, RefusesBadFilesWithOneClearMessage) {
    const BadFile cases[] = {
        {"not json", "{\"objects\": [", {"scenes/Bad.json", "not valid JSON", "line 1"}},
        {"no object list", "{\"things\": []}", {"scenes/Bad.json", "\"objects\""}},
        {"unknown type",
         R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
         {"scenes/Bad.json", "object \"/A/B\"", "unknown component type \"Nope\""}},
        {"unknown field",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","colour":1}]}]})",
         {"object \"/A\"", "field \"Probe.colour\"", "unknown field"}},
        {"wrong type",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","number":"fast"}]}]})",
         {"field \"Probe.number\"", "expected a number", "\"fast\""}},
        {"fraction for an int",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","count":1.5}]}]})",
         {"field \"Probe.count\"", "whole number"}},
        {"bad colour",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","tint":"#12"}]}]})",
         {"field \"Probe.tint\"", "colour"}},
        {"bad enum",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","mood":"Grumpy"}]}]})",
         {"field \"Probe.mood\"", "Calm, Happy, Sleepy"}},
        {"bad list item",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","steps":[1,"x"]}]}]})",
         {"field \"Probe.steps[1]\""}},
        {"unresolved reference",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","target":"/Nowhere"}]}]})",
         {"object \"/A\"", "field \"Probe.target\"", "no object at \"/Nowhere\""}},
        {"reference without the component",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","partner":"/B"}]},{"name":"B"}]})",
         {"field \"Probe.partner\"", "has no Probe"}},
        {"missing prefab", R"({"objects":[{"name":"A","prefab":"Ghost"}]})", {"no prefab \"Ghost\""}},
        {"unknown object member", R"({"objects":[{"name":"A","colour":"red"}]})", {"field \"colour\""}},
    };
    ASSERT_TRUE(world->LoadSceneNow("Empty"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<SceneObject>> roots;
        auto error = SceneReader(world->Assets()).ReadScene("scenes/Bad.json", c.text, roots);
        ASSERT_TRUE(error.has_value());
        std::string text = error->Text();
        for (const auto& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << text;
        EXPECT_TRUE(roots.empty());
    }
}

TEST_F(SceneFiles, AFailedLoadLeavesTheCurrentSceneRunning) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    EXPECT_FALSE(world->LoadSceneNow("Missing"));
    EXPECT_NE(world->LastLoadError().find("no scene \"Missing\""), std::string::npos);
    EXPECT_FALSE(world->LoadSceneNow("../secrets"));
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen");
    EXPECT_NE(world->FindObject("/Table"), nullptr);
    ASSERT_FALSE(Log::Messages().empty());
    EXPECT_NE(Log::Messages().back().find("secrets"), std::string::npos);
}

TEST_F(SceneFiles, LoadsReplaceTheSceneButKeepSurvivors) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    SceneObject* shelf = world->FindObject("/Shelf");
    world->KeepAcrossSceneLoads(shelf->Find("."));
    std::vector<std::string> loaded;
    world->OnSceneLoaded.Add([&](const Scene& s) { loaded.push_back(s.name); });
    Probe::Journal().clear();

    world->LoadScene("Empty");
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen") << "a requested load waits for the end of the frame";
    world.Frames(1);
    EXPECT_EQ(world->ActiveSceneName(), "Empty");
    EXPECT_EQ(loaded, std::vector<std::string>{"Empty"});
    EXPECT_EQ(world->FindObject("/Table"), nullptr);
    EXPECT_EQ(world->FindObject("/Shelf"), shelf);
    auto& j = Probe::Journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "table:destroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "shelf:destroy"), j.end());
}

TEST_F(SceneFiles, BackgroundLoadIsDoneAfterTheFollowingFrame) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    auto op = world->LoadSceneInBackground("Empty");
    EXPECT_FALSE(op->IsDone());
    world.Frames(1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen");
    world.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(world->ActiveSceneName(), "Empty");

    auto bad = world->LoadSceneInBackground("Missing");
    world.Frames(2);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_TRUE(bad->Failed());
    EXPECT_EQ(world->ActiveSceneName(), "Empty");
}

}  // namespace
