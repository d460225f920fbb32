/*
 * Checks how scene and prefab files become objects in a world, how bad ones are refused and how
 * one scene gives way to the next. Scenes are loaded by name through the world, or JSON text goes
 * straight to a SceneReader, which fills a list of roots or returns an error. Probe components
 * write their events to one shared journal, so it has to be cleared before the events a test wants
 * to compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
        // The world is a member and exists before SetUp runs; the probes only have to be
        // registered before a test body loads a scene that names them.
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
    // Addresses are compared: the path must lead to the very object in this world. The spoon is
    // inactive after loading, so paths reach inactive objects too.
    EXPECT_EQ(probe->target, world->FindObject("/Table/Bowl/Spoon"));
    // For a field that points to a component the file names an object, and the component is looked
    // up on it.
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
    // A reference left pointing into the prefab would give the template's lid, whose address
    // differs from the instance's.
    EXPECT_EQ(jar->GetComponent<Probe>()->target, jar->Find("Lid"))
        << "prefab references point into the instance";
    EXPECT_EQ(jar->GetTransform().LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(SceneFiles, OnCreatedRunsAtLoadStartAndUpdateInTheFirstFrameInactiveObjectsWait) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    auto& journal = Probe::Journal();
    // Creation goes down the tree, a parent before its children. The inactive spoon gets its
    // created call as well; its first frame and updates are what wait.
    EXPECT_EQ(journal, (std::vector<std::string>{"table:created", "spoon:created", "shelf:created",
                                                 "jar:created", "lid:created"}));
    journal.clear();
    world.Frames(1);
    // The first-frame calls all come before the first update, so the table's update already runs
    // after the lid's first-frame call.
    EXPECT_EQ(journal, (std::vector<std::string>{"table:first-frame", "shelf:first-frame", "jar:first-frame",
                                                 "lid:first-frame", "table:update", "shelf:update",
                                                 "jar:update", "lid:update"}));
    journal.clear();
    world->FindObject("/Table/Bowl/Spoon")->SetActive(true);
    world.Frames(1);
    // The spoon's first-frame call comes ahead of the updates, and its update takes its place in
    // the tree, between table and shelf, not at the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"spoon:first-frame", "table:update", "spoon:update",
                                                 "shelf:update", "jar:update", "lid:update"}));
}

struct BadFile {
    const char* name;
    // A plain C string is enough even for the NUL case, which writes the character as a JSON
    // escape, so no real NUL cuts the text short.
    const char* text;
    std::vector<std::string> parts;  // every part must appear in the message
};

TEST_F(SceneFiles, RefusesBadFilesWithOneClearMessage) {
    // The numeric cases fail at different stages. 1e309 is beyond a double, so it is refused as
    // invalid JSON. 1e39 fits a double but not a float, whose largest value is about 3.4e38, and
    // 4294967297 is 2^32 + 1, which would wrap to 1 in a 32-bit int; these are refused at their
    // field.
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
        // Found by fuzzing: each of these used to abort the program, write past a value or wrap silently.
        {"number beyond a double",
         R"({"objects":[],"x":1e309})",
         {"scenes/Bad.json", "not valid JSON", "number overflow"}},
        {"NUL member of a vector",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","offset":{"\u0000":1}}]}]})",
         {"object \"/A\"", "field \"Probe.offset\"", "unexpected member \"\\u0000\""}},
        {"empty member of a colour",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","tint":{"":1}}]}]})",
         {"field \"Probe.tint\"", "unexpected member \"\""}},
        {"whole number beyond any integer",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","count":1e300}]}]})",
         {"field \"Probe.count\"", "from -2147483648 to 2147483647", "1e+300"}},
        {"whole number beyond an int",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","count":4294967297}]}]})",
         {"field \"Probe.count\"", "from -2147483648 to 2147483647", "4294967297"}},
        {"number beyond a float",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","number":1e39}]}]})",
         {"field \"Probe.number\"", "out of range"}},
        {"vector member beyond a float",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","offset":[1e39,0]}]}]})",
         {"field \"Probe.offset\"", "out of range"}},
    };
    ASSERT_TRUE(world->LoadSceneNow("Empty"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case makes the check for empty roots speak of this call alone: a
        // refused file must leave no half-built objects behind.
        std::vector<std::unique_ptr<SceneObject>> roots;
        auto error = SceneReader(world->Assets()).ReadScene("scenes/Bad.json", c.text, roots);
        ASSERT_TRUE(error.has_value());
        std::string text = error->Text();
        for (const auto& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << text;
        EXPECT_TRUE(roots.empty());
    }
}

// `levels` objects, each the only child of the one before; the innermost is `innermost`.
std::string NestedObjects(int levels, const std::string& innermost = R"({"name":"N"})") {
    std::string text;
    // Both loops run levels - 1 times, so the brackets balance: 3 levels give two openings, the
    // innermost object and two closings. One level gives the innermost object alone.
    for (int i = 1; i < levels; ++i) text += R"({"name":"N","children":[)";
    text += innermost;
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

// A scene is a few dozen levels deep; files far deeper used to overflow the stack of the reader.
TEST_F(SceneFiles, RefusesTreesNestedTooDeep) {
    // The brackets balance, so the reader meets the depth and not a syntax error. A list is no
    // valid mood either, but the message must be about the depth.
    std::string deepList(50000, '[');
    deepList += std::string(50000, ']');
    // Two limits are at work. An object with children adds two JSON levels, itself and its list,
    // so 65 nested objects reach 2 + 64 * 2 + 1 = 131 levels with the outer object and its list.
    // That is under 200, which leaves the limit of 64 objects to refuse them.
    const struct {
        const char* name;
        std::string text;
        const char* part;
    } cases[] = {
        {"50,000 levels of children", "{\"objects\":[" + NestedObjects(50000) + "]}",
         "scenes/Bad.json: nested deeper than 200 levels"},
        {"a value nested 50,000 levels",
         R"({"objects":[{"name":"A","components":[{"type":"Probe","mood":)" + deepList + "}]}]}",
         "scenes/Bad.json: nested deeper than 200 levels"},
        {"65 levels of objects", "{\"objects\":[" + NestedObjects(65) + "]}",
         "objects nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<SceneObject>> roots;
        auto error = SceneReader(world->Assets()).ReadScene("scenes/Bad.json", c.text, roots);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->Text().find(c.part), std::string::npos) << error->Text();
        EXPECT_TRUE(roots.empty());
    }
    // Exactly 64 levels are still accepted. The chain hangs from a single top object, hence one
    // root.
    std::vector<std::unique_ptr<SceneObject>> roots;
    EXPECT_FALSE(SceneReader(world->Assets())
                     .ReadScene("scenes/Deep.json", "{\"objects\":[" + NestedObjects(64) + "]}", roots));
    EXPECT_EQ(roots.size(), 1u);
}

// The limit counts the objects that prefabs bring: files that are each within it can still not be
// stacked into a deeper tree.
TEST(PrefabFiles, RefuseATreeThatTheirCopiesWouldMakeTooDeep) {
    TestSupport::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "prefabs");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything reads it. A prefab file holds one bare object, without an "objects" list
    // around it.
    std::ofstream(assets.Path() / "prefabs" / "Tower.json") << NestedObjects(40);
    TestSupport::TestWorld world{{assets.Path().string()}};
    // The tower is 40 levels deep: below 24 others it reaches 64 and is accepted, below 25 it
    // reaches 65 and is refused.
    struct Case {
        int levelsAbove;
        bool refused;
    } cases[] = {{24, false}, {25, true}};
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<SceneObject>> roots;
        // The object that names the prefab becomes the tower's top level, so one is added: 25
        // nested objects are 24 above the tower and its own first.
        std::string scene =
            "{\"objects\":[" + NestedObjects(c.levelsAbove + 1, R"({"prefab":"Tower"})") + "]}";
        auto error = SceneReader(world->Assets()).ReadScene("scenes/Towers.json", scene, roots);
        EXPECT_EQ(error.has_value(), c.refused) << c.levelsAbove << (error ? error->Text() : "");
        if (error) {
            EXPECT_NE(error->Text().find("objects nested deeper than 64 levels with the prefab"),
                      std::string::npos)
                << error->Text();
        }
    }
}

TEST_F(SceneFiles, AFailedLoadLeavesTheCurrentSceneRunning) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    EXPECT_FALSE(world->LoadSceneNow("Missing"));
    EXPECT_NE(world->LastLoadError().find("no scene \"Missing\""), std::string::npos);
    EXPECT_FALSE(world->LoadSceneNow("../secrets"));
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen");
    EXPECT_NE(world->FindObject("/Table"), nullptr);
    // Calling back() on an empty list is undefined, so the test must stop here. The last message
    // has to concern the last failed load, which shows that failures are logged as well as
    // returned.
    ASSERT_FALSE(Log::Messages().empty());
    EXPECT_NE(Log::Messages().back().find("secrets"), std::string::npos);
}

TEST_F(SceneFiles, LoadsReplaceTheSceneButKeepSurvivors) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    SceneObject* shelf = world->FindObject("/Shelf");
    world->KeepAcrossSceneLoads(shelf->Find("."));
    std::vector<std::string> loaded;
    // The handler holds a reference to a local list, so no scene may load through this world once
    // the test body has ended.
    world->OnSceneLoaded.Add([&](const Scene& s) { loaded.push_back(s.name); });
    Probe::Journal().clear();

    world->LoadScene("Empty");
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen") << "a requested load waits for the end of the frame";
    world.Frames(1);
    EXPECT_EQ(world->ActiveSceneName(), "Empty");
    EXPECT_EQ(loaded, std::vector<std::string>{"Empty"});
    EXPECT_EQ(world->FindObject("/Table"), nullptr);
    // The same address shows that the shelf was carried over, not built anew, so pointers to a
    // kept object stay good across a load.
    EXPECT_EQ(world->FindObject("/Shelf"), shelf);
    auto& j = Probe::Journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "table:destroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "shelf:destroy"), j.end());
}

TEST_F(SceneFiles, BackgroundLoadIsDoneAfterTheFollowingFrame) {
    ASSERT_TRUE(world->LoadSceneNow("Kitchen"));
    // The load is still pending after one frame, with the old scene active, and the scene changes
    // during the second.
    auto op = world->LoadSceneInBackground("Empty");
    EXPECT_FALSE(op->IsDone());
    world.Frames(1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world->ActiveSceneName(), "Kitchen");
    world.Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(world->ActiveSceneName(), "Empty");

    // A failed load ends too, so IsDone alone does not mean success and Failed must be asked as
    // well. The running scene stays.
    auto bad = world->LoadSceneInBackground("Missing");
    world.Frames(2);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_TRUE(bad->Failed());
    EXPECT_EQ(world->ActiveSceneName(), "Empty");
}

}  // namespace
