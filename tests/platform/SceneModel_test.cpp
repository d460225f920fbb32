/*
 * Builds small object trees in a test world and checks lookup, cloning, destruction, transforms
 * and rectangle layout, then tries file storage and resource lookup on their own. The world tests
 * share a fixture that empties the probes' common journal first, because that journal is static
 * and would otherwise carry entries over from an earlier test. The arrow on the fixture's world
 * reaches the scene, while the dot runs frames, and pending destruction takes effect only when a
 * frame is run.
 */
#include <gtest/gtest.h>

#include "platform/scene/Cloner.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/Probe.h"
#include "platform/support/TestWorld.h"

using namespace Platform;
using TestSupport::OtherProbe;
using TestSupport::Probe;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneModel : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterProbes();
        Probe::Journal().clear();
    }
    // The label is set after AddComponent has returned, so whatever the probe journals while it is
    // being added does not carry this label.
    Probe& AddProbe(SceneObject& o, std::string label) {
        auto& p = o.AddComponent<Probe>();
        p.label = std::move(label);
        return p;
    }
    TestSupport::TestWorld world{{"tests/platform/fixtures"}};
};

// The tree is root with children a and b, and a1 below a. An OtherProbe also counts as a Probe, so
// b holds two matches and a1 one.
TEST_F(SceneModel, ComponentLookupIsDepthFirstParentFirstAndSkipsInactiveUnlessAsked) {
    SceneObject& root = world->CreateObject("root");
    SceneObject& a = world->CreateObject("a", &root);
    SceneObject& a1 = world->CreateObject("a1", &a);
    SceneObject& b = world->CreateObject("b", &root);
    AddProbe(a1, "a1");
    AddProbe(b, "b");
    auto& other = b.AddComponent<OtherProbe>();
    other.label = "b-other";

    auto labels = [](const std::vector<Probe*>& ps) {
        std::vector<std::string> out;
        for (auto* p : ps) out.push_back(p->label);
        return out;
    };
    EXPECT_EQ(labels(root.GetComponentsInChildren<Probe>()),
              (std::vector<std::string>{"a1", "b", "b-other"}));
    EXPECT_EQ(b.GetComponent<Probe>()->label, "b") << "a base class finds the first component that is one";
    EXPECT_EQ(b.GetComponent<OtherProbe>(), &other);

    // Switching off a hides a1 from the default searches without touching a1's own flag.
    a.SetActive(false);
    EXPECT_FALSE(a1.IsActiveInHierarchy());
    EXPECT_TRUE(a1.IsActiveSelf());
    EXPECT_EQ(root.GetComponentInChildren<Probe>()->label, "b");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true)->label, "a1");
    EXPECT_EQ(a.GetComponentInChildren<Probe>(), nullptr);
    // The upward search starts at the object itself and finds its probe even though a is off.
    EXPECT_EQ(a1.GetComponentInParent<Probe>(), a1.GetComponent<Probe>());
    EXPECT_EQ(world->FindComponents<Probe>().size(), 2u);
    EXPECT_EQ(world->FindComponents<Probe>(true).size(), 3u);
}

TEST_F(SceneModel, CloneRemapsInsideReferencesKeepsOutsideOnesAndNamesTheCopy) {
    SceneObject& outside = world->CreateObject("outside");
    auto& outsideProbe = AddProbe(outside, "outside");
    SceneObject& tmpl = world->CreateObject("Pot");
    SceneObject& lid = world->CreateObject("Lid", &tmpl);
    lid.SetActive(false);
    auto& lidProbe = AddProbe(lid, "lid");
    auto& potProbe = AddProbe(tmpl, "pot");
    // The references cover an object inside the template, a component outside it and a list mixing
    // both. Together with lidProbe pointing back at potProbe, they need mapping from parent to
    // child and from child to parent.
    potProbe.target = &lid;
    potProbe.partner = &outsideProbe;
    potProbe.templates = {&lid, &outside};
    potProbe.nested.speed = 9;
    lidProbe.partner = &potProbe;
    tmpl.GetTransform().SetLocalPosition({1, 2, 3});

    SceneObject* copy = world->CloneUnder(tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Pot");
    SceneObject* copyLid = copy->Find("Lid");
    ASSERT_NE(copyLid, nullptr);
    EXPECT_FALSE(copyLid->IsActiveSelf());
    auto* copyProbe = copy->GetComponent<Probe>();
    EXPECT_EQ(copyProbe->target, copyLid);
    EXPECT_EQ(copyProbe->partner, &outsideProbe);
    EXPECT_EQ(copyProbe->templates, (std::vector<SceneObject*>{copyLid, &outside}));
    EXPECT_EQ(copyLid->GetComponent<Probe>()->partner, copyProbe);
    EXPECT_FLOAT_EQ(copyProbe->nested.speed, 9);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    // The originals were labelled after they woke; the copies wake up with their copied labels.
    EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "pot:created"), 1);
    // The copied Lid is inactive and still journals its creation, so that entry does not depend on
    // the active flag.
    EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "lid:created"), 1);
}

TEST_F(SceneModel, DestroyWaitsForTheEndOfTheFrame) {
    SceneObject& parent = world->CreateObject("parent");
    SceneObject& child = world->CreateObject("child", &parent);
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    world.Frames(1);
    Probe::Journal().clear();
    world->Destroy(&child);
    world->Destroy(&parent);
    world->Destroy(&parent);
    EXPECT_NE(world->FindObject("/parent/child"), nullptr);
    world.Frames(1);
    EXPECT_EQ(world->FindObject("/parent"), nullptr);
    // Both objects get one more update before they go. The parent is destroyed first although the
    // child was requested first, and the repeated requests add no second entry.
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"parent:update", "child:update", "parent:destroy", "child:destroy"}));
}

TEST_F(SceneModel, WorldTransformsRotateAndScaleXYAndAddUpZ) {
    SceneObject& parent = world->CreateObject("parent");
    SceneObject& child = world->CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 5});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, -1});
    child.GetTransform().SetLocalRotation(30);

    // The child's offset (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2) and moved by (10,
    // 0), giving (10, 2). Z is simply added: 5 - 1 = 4.
    ExpectNear(child.GetTransform().Position(), {10, 2, 4});
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 120);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint({3, 4, 1})),
               {3, 4, 1});

    child.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().Position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().z, -5);

    child.GetTransform().SetRotation(45);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalRotation(), -45);

    child.GetTransform().SetLocalPosition({1, 1, 0});
    Vec3 before = child.GetTransform().Position();
    // Detaching keeps the world placement, so the local values absorb the parent's share: the
    // scale becomes 2 in x and y, and the rotation goes from -45 to 45.
    child.SetParent(nullptr);
    ExpectNear(child.GetTransform().Position(), before);
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 45);
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 1});
    EXPECT_EQ(world->FindObject("/child"), &child);
}

TEST_F(SceneModel, RectsAreLaidOutInsideTheirParent) {
    SceneObject& canvas = world->CreateObject("canvas");
    auto& root = canvas.UseTransform<RectTransform>();
    root.SetRootLayout({800, 600}, {400, 300, 0});
    SceneObject& panel = world->CreateObject("panel", &canvas);
    auto& rect = panel.UseTransform<RectTransform>();
    // Anchors at opposite corners stretch the panel with its parent, and sizeDelta is added to the
    // stretched size: 800 - 100 = 700 and 600 - 100 = 500, which leaves a margin of 50 all round.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {-100, -100};
    SceneObject& button = world->CreateObject("button", &panel);
    auto& br = button.UseTransform<RectTransform>();
    // Both anchors sit on the panel's lower-right corner, (750, 50), and the offset moves the
    // button's pivot to (740, 60). That pivot is the button's own lower-right corner, so its left
    // edge is at 740 - 80 = 660.
    br.SetAnchors({1, 0}, {1, 0});
    br.pivot = {1, 0};
    br.sizeDelta = {80, 40};
    br.anchoredPosition = {-10, 10};

    EXPECT_EQ(rect.Size(), Vec2(700, 500));
    EXPECT_EQ(rect.WorldRect(), (Rect{50, 50, 700, 500}));
    EXPECT_EQ(br.WorldRect(), (Rect{660, 60, 80, 40}));
    EXPECT_TRUE(br.ContainsWorldPoint({700, 80}));
    EXPECT_FALSE(br.ContainsWorldPoint({650, 80}));

    // The panel now ends at x = 950, so the pivot moves to 940 and the left edge to 860.
    root.SetRootLayout({1000, 600}, {500, 300, 0});
    EXPECT_EQ(br.WorldRect(), (Rect{860, 60, 80, 40})) << "children follow a parent that changes size";

    // The local position counts from the panel's pivot at its centre, (500, 300), which puts the
    // left edge at 500 - 80 = 420.
    br.SetLocalPosition({0, 0, 2});
    EXPECT_EQ(br.WorldRect().Min(), Vec2(420, 300)) << "the pivot sits on the parent's origin";
    EXPECT_FLOAT_EQ(br.LocalPosition().z, 2);
}

TEST(Storage, WritesThroughATemporaryFileAndRefusesNamesOutsideTheFolder) {
    TestSupport::TempFolder folder;
    Storage storage(folder.Path() / "data");
    EXPECT_FALSE(storage.Read("settings.json").has_value());
    ASSERT_TRUE(storage.Write("settings.json", "{\"a\":1}"));
    EXPECT_EQ(storage.Read("settings.json"), "{\"a\":1}");
    ASSERT_TRUE(storage.Write("settings.json", "{\"a\":2}"));
    EXPECT_EQ(storage.Read("settings.json"), "{\"a\":2}");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data/settings.json.tmp"));

    std::string error;
    // Even a plain subfolder such as a/b is turned down, and reading is as strict as writing.
    for (const char* bad : {"../x", "a/b", "", "..", "/etc/passwd"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(storage.Write(bad, "x", &error));
        EXPECT_FALSE(storage.Read(bad).has_value());
    }
    // Without write permission no new file can be created in the folder, so the write fails before
    // it touches the old contents.
    std::filesystem::permissions(folder.Path() / "data",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (!storage.Write("settings.json", "{\"a\":3}", &error)) {
        EXPECT_NE(error.find("cannot write"), std::string::npos);
        EXPECT_EQ(storage.Read("settings.json"), "{\"a\":2}") << "a failed write keeps the old file";
    }  // else: running as root, which may write anyway
    std::filesystem::permissions(folder.Path() / "data", std::filesystem::perms::owner_all);
}

TEST(Resources, FindsFilesSafelyAndReadsImageSizes) {
    Resources resources({std::filesystem::path(PIZZA_SOURCE_DIR) / "tests/platform/fixtures"});
    EXPECT_TRUE(resources.Find("images/blob", {".png", ".svg"}).has_value());
    // The third path would lead back to an existing picture inside the folder and is still
    // refused.
    for (const char* bad : {"../fixtures/images/blob", "/etc/passwd", "images/../images/blob", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(resources.Find(bad, {"", ".svg"}).has_value());
    }
    struct Case {
        const char* path;
        int w, h;
    } cases[] = {{"images/blob.svg", 250, 120}, {"images/viewbox.svg", 64, 32}, {"images/red.png", 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The empty extension makes Find take the path as written, since these already end in one.
        auto info = Resources::ReadImageInfo(*resources.Find(c.path, {""}));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->width, c.w);
        EXPECT_EQ(info->height, c.h);
    }
    // Names come back without folder or extension, and red is left out because it is not an .svg.
    EXPECT_EQ(resources.List("images", {".svg"}), (std::vector<std::string>{"blob", "viewbox"}));
}

}  // namespace
