/*
 * Loads fixture scenes and drives scrolling strips with injected fingers, then checks where the
 * groups stand, which index is current, and which events and log messages came out. StripScene
 * owns the world and the event system; its press, move and release calls each inject one input and
 * then run one frame, so a test reads the strip after it has reacted. TestStrip passes frames on
 * to the scroll code, and TestItem records taps in a journal that outlives a test, so StripScene
 * empties it on construction. Positions are in world units and become pixels just before
 * injection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/TestWorld.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudScrollItemBase.h"
#include "ui/KivHudScrollSnap.h"
#include "ui/UiComponents.h"

namespace {

using Kiv::KivHudScrollGroup;
using Kiv::KivHudScrollItemBase;
using Kiv::KivHudScrollSnap;
using Platform::Vec2;

// Slack in world units for positions that come out of pixel conversions and summed glide steps; at
// 60 pixels a unit it is 0.006 of a pixel.
constexpr float Near = 1e-4f;

// A game's strip: set up before its first frame, advanced by the runtime every frame.
class TestStrip : public KivHudScrollSnap {
    PLATFORM_COMPONENT(TestStrip, KivHudScrollSnap)
    void OnFirstFrame() override { InitScrollSnap(nullptr, Platform::Camera::Main()); }
    void Update(float dt) override { UpdateScrollSnap(dt); }
};

// An item that notes its taps in one journal shared by all items.
class TestItem : public KivHudScrollItemBase {
    PLATFORM_COMPONENT(TestItem, KivHudScrollItemBase)
    static std::vector<std::string>& Taps() {
        // Function-local, so one list serves every item and lives until the program ends; taps of
        // an earlier test stay in it until the next StripScene clears it.
        static std::vector<std::string> taps;
        return taps;
    }
    void OnTap() override { Taps().push_back(id); }
};

// One of the fixture scenes with a finger on it. World (0, 0) is pixel (960, 540), 60 pixels a unit.
struct StripScene {
    // Component types are registered before the load, since the fixture scenes use them. The
    // single frame at the end lets OnFirstFrame set the strips up, so tests can read groups and
    // sizes straight away.
    explicit StripScene(const std::string& scene) {
        auto& registry = Platform::ComponentRegistry::Global();
        Zorvel::RegisterUiComponents(registry);
        registry.Add<TestStrip>();
        registry.Add<TestItem>();
        TestItem::Taps().clear();
        EXPECT_TRUE(world->LoadSceneNow(scene)) << world->LastLoadError();
        world.Frames(1);
    }

    // Both axes keep their sign, so up in the world is a larger pixel y: (1.25, 0) becomes (1035,
    // 540), and (0, -6) becomes (960, 180).
    static Vec2 ToScreen(Vec2 w) { return {960 + 60 * w.x, 540 + 60 * w.y}; }
    void Press(Vec2 w, int finger = 0) {
        events.InjectPress(finger, ToScreen(w));
        world.Frames(1);
    }
    void Move(Vec2 w, int finger = 0) {
        events.InjectMove(finger, ToScreen(w));
        world.Frames(1);
    }
    void Release(Vec2 w, int finger = 0) {
        events.InjectRelease(finger, ToScreen(w));
        world.Frames(1);
    }
    // Press at `from`, move on, in a few steps, to `to`, release there.
    void Swipe(Vec2 from, Vec2 to, int finger = 0) {
        // From 0 to -2 the moves land at -0.5, -1, -1.5 and -2. The first is already 30 pixels
        // away and starts the drag, so 1.5 units of the way count towards a change of group. A
        // swipe takes six frames, one for each injected event.
        Press(from, finger);
        for (int i = 1; i <= 4; ++i) Move(Vec2::Lerp(from, to, static_cast<float>(i) / 4), finger);
        Release(to, finger);
    }

    TestStrip* Strip(const std::string& name) {
        return world->FindObject("/" + name)->GetComponent<TestStrip>();
    }
    // Relative to the parent, so a group's value is its offset within the strip, wherever the
    // strip itself stands, and an item's is its offset within the group.
    Vec2 Local(const std::string& path) {
        return world->FindObject(path)->GetTransform().LocalPosition().XY();
    }
    float Scale(const std::string& path) { return world->FindObject(path)->GetTransform().LocalScale().x; }

    // Declared before events because members are built in this order and the event system is
    // installed into a finished world.
    TestSupport::TestWorld world{{"tests/ui/fixtures"}};
    Platform::EventSystem& events = Platform::EventSystem::Install(*world);
};

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Near) << what;
    EXPECT_NEAR(actual.y, expected.y, Near) << what;
}

TEST(KivHudScrollSnap, GroupsRestOneWindowApartAlongTheAxisAndLayTheirShownItemsOutInACentredRow) {
    StripScene s("Strip");
    TestStrip* row = s.Strip("Row");
    ASSERT_EQ(row->Groups().size(), 3u);
    // Size is the distance between neighbouring groups: while the first is current, group i rests
    // at 6 * i, which gives 0, 6 and 12 below.
    EXPECT_FLOAT_EQ(row->Size(), 6);
    ExpectNear(s.Local("/Row/Fruit"), {0, 0}, "the first group, moved from where the scene put it");
    ExpectNear(s.Local("/Row/Greens"), {6, 0}, "second");
    ExpectNear(s.Local("/Row/Sweets"), {12, 0}, "third");
    // Two 2-unit items 0.5 apart, centred; the hidden item takes no place.
    ASSERT_EQ(row->Groups()[1]->Items().size(), 2u);
    // The row is 2 + 0.5 + 2 = 4.5 units wide, so it starts at -2.25 and the first item's centre
    // is at -2.25 + 1 = -1.25.
    ExpectNear(s.Local("/Row/Greens/Spinach"), {-1.25f, 0}, "left item");
    ExpectNear(s.Local("/Row/Greens/Basil"), {1.25f, 0}, "right item");
    // A vertical strip runs downwards.
    ExpectNear(s.Local("/Column/Bottom"), {0, -6}, "the column's second group");
    EXPECT_TRUE(Platform::Log::Messages().empty());
}

// Drags start once the finger is 10 pixels from the press; only the way from there counts. The row's
// threshold is 0.75 units (a distance that pixels measure exactly), the column's the default 0.8.
TEST(KivHudScrollSnap,
     ASwipeChangesTheGroupOnlyWhenItGoesFurtherThanTheThresholdFromWhereTheDragWasRecognised) {
    struct Case {
        const char* strip;
        float along;  // the finger's way after the drag was recognised, along the strip's axis
        int shown;
    } cases[] = {
        {"Row", -0.75f, 0},   {"Row", -0.76f, 1},    {"Row", 0.76f, 0},  // already at the first group
        {"Column", 0.85f, 1}, {"Column", -0.85f, 0}, {"Column", 0.8f, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so that it starts at the first group with no glide under way.
        StripScene s("Strip");
        TestStrip* strip = s.Strip(c.strip);
        bool across = std::string(c.strip) == "Row";
        Vec2 at = strip->GetTransform().Position().XY();
        // The next group comes into view when the finger moves left on a row but up on a column,
        // because the column's second group lies below; this is why the cases that change the
        // group differ in sign.
        Vec2 axis = across ? Vec2(1, 0) : Vec2(0, 1);
        std::vector<int> snaps;
        strip->OnSnap += [&snaps](int idx) { snaps.push_back(idx); };
        s.Press(at);
        // Half a unit is 30 pixels, past the 10 needed, so this position becomes the zero of the
        // drag. For Row and -0.76 the finger goes from 0 to -0.5 to -1.26 as seen from the press,
        // and 0.76 is what gets compared with 0.75.
        Vec2 recognised = at + axis * (c.along > 0 ? 0.5f : -0.5f);
        s.Move(recognised);
        s.Move(recognised + axis * c.along);
        s.Release(recognised + axis * c.along);
        EXPECT_EQ(strip->CurScrollIdx(), c.shown) << c.strip << " " << c.along;
        // A release snaps once even when the index stays the same, so a swipe that is too short
        // still reports the current group.
        EXPECT_EQ(snaps, std::vector<int>{c.shown}) << c.strip << " " << c.along;
    }
}

TEST(KivHudScrollSnap, DraggingPastTheFirstGroupMovesFreelyAndGlidesBackInAThirdOfASecondWithoutMomentum) {
    StripScene s("Strip");
    TestStrip* row = s.Strip("Row");
    int changes = 0;
    row->OnChangeScrollIdx += [&changes](int) { ++changes; };
    s.Press({0, 0});
    // This move only gets the drag recognised and shifts nothing; the next one, from 1 to 4,
    // supplies the 3 units expected below.
    s.Move({1, 0});
    s.Move({4, 0});
    ExpectNear(s.Local("/Row/Fruit"), {3, 0}, "the groups follow the finger exactly from the drag's start");
    ExpectNear(s.Local("/Row/Greens"), {9, 0}, "every group moves");
    s.Release({4, 0});
    EXPECT_EQ(row->CurScrollIdx(), 0);
    EXPECT_EQ(changes, 0) << "a drag end snaps without OnChangeScrollIdx";
    // A 0.3 s glide is 18 frames: the release frame plus these 8 make 9, half the way from 3 to 0.
    // The 10 frames after that go one beyond the end.
    s.world.Frames(8);  // the glide's first step came with the release frame
    ExpectNear(s.Local("/Row/Fruit"), {1.5f, 0}, "linear: halfway after half the time");
    s.world.Frames(10);
    ExpectNear(s.Local("/Row/Fruit"), {0, 0}, "back at rest after 0.3 s");
    ExpectNear(s.Local("/Row/Sweets"), {12, 0}, "");
    EXPECT_FALSE(row->Groups()[0]->IsGliding());

    // At the other end the same: two swipes to the last group, a third one glides back.
    s.Swipe({0, 0}, {-2, 0});
    s.Swipe({0, 0}, {-2, 0});
    // The second and third swipes start while the glide before them is still running, as no frames
    // are run in between. The third finds no further group and must keep index 2; 20 frames then
    // outlast its glide and leave the first group at -2 * 6 = -12.
    s.Swipe({0, 0}, {-3, 0});
    s.world.Frames(20);
    EXPECT_EQ(row->CurScrollIdx(), 2);
    ExpectNear(s.Local("/Row/Sweets"), {0, 0}, "the last group in view");
    ExpectNear(s.Local("/Row/Fruit"), {-12, 0}, "");
}

TEST(KivHudScrollSnap, APressThatBecomesADragNeverTapsAndAPlainPressTapsTheItemUnderIt) {
    StripScene s("Strip");
    // Cocoa stands at (1.25, 0) with a scale of 1.2 in the scene.
    s.Press({1.25f, 0});
    EXPECT_FLOAT_EQ(s.Scale("/Row/Fruit/Cocoa"), 0.95f) << "exactly the pressed scale, not a factor";
    s.Move({0.5f, 0});
    s.Move({0.9f, 0});
    // Only the way from 0.5 to 0.9 counts, 0.4 units against a threshold of 0.75, so the strip
    // glides back and Cocoa is in its old place for the press that follows the 20 frames.
    s.Release({0.9f, 0});
    EXPECT_FLOAT_EQ(s.Scale("/Row/Fruit/Cocoa"), 1.2f) << "back to its own scale";
    EXPECT_TRUE(TestItem::Taps().empty());

    s.world.Frames(20);
    s.Press({1.25f, 0});
    s.Release({1.25f, 0});
    s.Press({0, 1.3f});  // inside the strip, beside every item
    s.Release({0, 1.3f});
    EXPECT_EQ(TestItem::Taps(), std::vector<std::string>{"cocoa"});
    EXPECT_FLOAT_EQ(s.Scale("/Row/Fruit/Cocoa"), 1.2f);
}

TEST(KivHudScrollSnap, ASecondFingerNeitherMovesNorSnapsNorTapsWhileTheFirstDrivesTheStrip) {
    StripScene s("Strip");
    TestStrip* row = s.Strip("Row");
    s.Press({0, 0}, 0);
    // The first finger's drag starts here at -0.5, and the strip's shift is measured from that
    // point: -0.5 with the finger at -1, and -1.5 with it at -2, which is far enough to change the
    // group on release.
    s.Move({-0.5f, 0}, 0);
    s.Move({-1, 0}, 0);
    // A second finger comes down on an item and swipes the other way.
    s.Press({1.25f, 0}, 1);
    EXPECT_FLOAT_EQ(s.Scale("/Row/Fruit/Cocoa"), 1.2f) << "the second finger presses nothing";
    s.Move({2, 0}, 1);
    s.Move({3, 0}, 1);
    ExpectNear(s.Local("/Row/Fruit"), {-0.5f, 0}, "only the first finger moves the strip");
    s.Release({3, 0}, 1);
    EXPECT_TRUE(row->IsDragging()) << "the second finger's release ends nothing";
    s.Move({-2, 0}, 0);
    ExpectNear(s.Local("/Row/Fruit"), {-1.5f, 0}, "the first finger still drives");
    s.Release({-2, 0}, 0);
    EXPECT_EQ(row->CurScrollIdx(), 1);
    EXPECT_TRUE(TestItem::Taps().empty());

    // Once the first finger is up, another finger drives.
    s.world.Frames(20);
    s.Swipe({0, 0}, {2, 0}, 1);
    EXPECT_EQ(row->CurScrollIdx(), 0);
}

TEST(KivHudScrollSnap, SetScrollIdxIgnoresIndicesOutOfRangeAndOtherwiseAnnouncesThenSnaps) {
    StripScene s("Strip");
    TestStrip* row = s.Strip("Row");
    std::vector<std::string> journal;
    row->OnChangeScrollIdx += [&journal](int i) { journal.push_back("change " + std::to_string(i)); };
    row->OnSnap += [&journal](int i) { journal.push_back("snap " + std::to_string(i)); };
    row->SetScrollIdx(-1);
    row->SetScrollIdx(3);
    // The index is still 0, so going back asks for -1 and is ignored like the two calls before it;
    // SetNext from 2 asks for 3 and has no effect either. One change and one snap remain for the
    // journal.
    row->SetPrev();
    row->SetScrollIdx(2);
    row->SetNext();
    EXPECT_EQ(journal, (std::vector<std::string>{"change 2", "snap 2"}));
    s.world.Frames(20);
    // Greens rests at 6 and showing index 2 shifts every group by -12, which leaves it at -6.
    ExpectNear(s.Local("/Row/Greens"), {-6, 0}, "");
}

TEST(KivHudScrollSnap, AStripWithoutBoundRendererKeepsTheScenesSpacingAndSaysSoOnce) {
    StripScene s("StripFaults");
    TestStrip* loose = s.Strip("Loose");
    // With no renderer to give a window size, the strip takes the distance between the groups as
    // the scene placed them.
    EXPECT_FLOAT_EQ(loose->Size(), 5);
    ExpectNear(s.Local("/Loose/Second"), {5, 0}, "left where the scene put it");
    s.Swipe({0, 0}, {-2, 0});
    s.world.Frames(20);
    EXPECT_EQ(loose->CurScrollIdx(), 1);
    ExpectNear(s.Local("/Loose/First"), {-5, 0}, "the groups glide by the scene's spacing");
    ExpectNear(s.Local("/Loose/Second"), {0, 0}, "not all onto one spot");
    // Refresh is an occasion to warn a second time, so it runs before the log is counted.
    loose->Refresh();
    int told = 0;
    for (const std::string& m : Platform::Log::Messages())
        if (m.find("strip /Loose: no boundRenderer") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
}

TEST(KivHudScrollSnap, AStripWithoutItemsSaysSoOnceAndTakesSwipesWithoutHarm) {
    StripScene s("StripFaults");
    TestStrip* bare = s.Strip("Bare");
    // The finger goes down at y = 6, which is pixel row 900. Both this swipe and the plain press
    // after it must leave the index at 0 and add no second message.
    s.Swipe({0, 6}, {-2, 6});
    s.Press({0, 6});
    s.Release({0, 6});
    EXPECT_EQ(bare->CurScrollIdx(), 0);
    int told = 0;
    for (const std::string& m : Platform::Log::Messages())
        if (m == "strip /Bare: no items to choose from") ++told;
    EXPECT_EQ(told, 1);
}

}  // namespace
