/*
 * Plays finger gestures of a Session against small scenes and checks what the touched objects
 * receive. A gesture call answers at once with a text, empty when it is accepted and the reason
 * when it is refused; the moves happen later, while PlayUntilLifted steps the world and the
 * session frame by frame. The finger tests then read the recorded events, and the strip test reads
 * the group each strip has settled on. A gesture has to be played out before the next one starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Session.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/PointerScene.h"
#include "ui/KivHudScrollItemBase.h"
#include "ui/KivHudScrollSnap.h"
#include "ui/UiComponents.h"

namespace {

using PizzaApp::Autoplay::Session;
using Platform::Vec2;
using TestSupport::PointerScene;

constexpr float FrameTime = 1.f / 60;

// What the player does around every frame, until the finger is up again (at most `seconds`).
int PlayUntilLifted(Platform::Runtime& world, Session& session, float seconds = 5) {
    int frames = 0;
    // The body runs before the first check, so an accepted gesture gets at least one frame. Once
    // the finger is up, queued input still keeps the loop going, so the release is handled before
    // a test reads the events. With the default five seconds it gives up after 300 frames.
    do {
        world.Step(FrameTime);
        session.AddTime(FrameTime);
        session.AfterFrame();
        ++frames;
    } while ((session.FingerDown() || world.GetModule<Platform::EventSystem>()->HasPendingInput()) &&
             frames < seconds * 60);
    return frames;
}

// Uses the main camera as it stands at the call, so the result fits the event only while the
// camera has not moved since.
Vec2 World(const Platform::PointerEventData& e) {
    return Platform::Camera::Main()->ScreenToWorldPoint({e.position, 0}).XY();
}

struct FingerScene : PointerScene {
    FingerScene() {
        Platform::SceneObject& spoon = Box("Spoon", {-4, 0}, {2, 2}, 1);
        recorder = &Record(spoon, "spoon");
        Box("Lid", {6, 0}, {2, 2}, 2);
    }
    TestSupport::PointerRecorder* recorder = nullptr;
    Session session{*world, events, nullptr};
};

TEST(AutoplayFinger, ADragPressesTheObjectMovesEveryFrameAlongThePathAndLiftsAtItsEnd) {
    FingerScene s;
    ASSERT_EQ(s.session.Drag(*s.world->FindObject("/Spoon"), {{-4, 4}, {2, 4}}, 0.5f), "");
    EXPECT_TRUE(s.session.FingerDown());
    int frames = PlayUntilLifted(*s.world, s.session);
    std::vector<std::string> journal = PointerScene::TakeJournal();
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal.front(), "spoon:down");
    EXPECT_EQ(journal[1], "spoon:begin");
    EXPECT_EQ(journal[journal.size() - 2], "spoon:up");
    EXPECT_EQ(journal.back(), "spoon:end");
    // Half a second of moves, one a frame, then the release.
    EXPECT_NEAR(frames, 33, 2);
    const auto& events = s.recorder->events;
    Vec2 first = World(events.front()), last = World(events.back());
    EXPECT_NEAR(first.x, -4, 0.02f);
    EXPECT_NEAR(first.y, 0, 0.02f);
    EXPECT_NEAR(last.x, 2, 0.02f);
    EXPECT_NEAR(last.y, 4, 0.02f);
    // Halfway in time the finger is at the corner of the path.
    Vec2 corner = World(events[events.size() / 2]);
    // The two legs are 4 and 6 long, so at one even speed half the time would put the finger at x
    // = -3; the 0.6 allowed around -4 rules that out. Taking the middle event as the middle of the
    // time relies on roughly one event a frame.
    EXPECT_NEAR(corner.y, 4, 0.3f);
    EXPECT_NEAR(corner.x, -4, 0.6f);
}

TEST(AutoplayFinger, AStirRunsRoundTheCentreForItsTimeAndARubGoesToAndFro) {
    FingerScene s;
    ASSERT_EQ(s.session.Stir(*s.world->FindObject("/Spoon"), {-4, 0}, 2, 2, 1), "");
    int frames = PlayUntilLifted(*s.world, s.session);
    EXPECT_NEAR(frames, 63, 2) << "held for the stir's second";
    float swept = 0, prev = NAN;
    const auto& events = s.recorder->events;
    // The first few events are on the way from the press to the circle.
    for (std::size_t i = 5; i + 1 < events.size(); ++i) {
        Vec2 v = World(events[i]) - Vec2(-4, 0);
        EXPECT_NEAR(v.Length(), 2, 0.05f) << "on the circle, event " << i;
        float angle = std::atan2(v.y, v.x);
        // The remainder brings the step into -pi to pi, so going from 3.1 to -3.1 counts as about
        // +0.08 and not as -6.2. A NaN in prev marks the first event, which has nothing to be
        // compared with.
        if (!std::isnan(prev)) swept += std::remainder(angle - prev, 2 * 3.14159265f);
        prev = angle;
    }
    EXPECT_NEAR(swept, 2 * 2 * 3.14159265f, 0.8f) << "two turns, counter-clockwise";

    s.recorder->events.clear();
    PointerScene::TakeJournal();
    // The press is at x = -4 and the finger first goes left to -5, so the four strokes right,
    // left, right, left each begin with a turn.
    ASSERT_EQ(s.session.Rub(*s.world->FindObject("/Spoon"), {-5, 0}, {-1, 0}, 4, 1), "");
    PlayUntilLifted(*s.world, s.session);
    int turns = 0;
    float direction = 0;
    for (std::size_t i = 1; i < s.recorder->events.size(); ++i) {
        float dx = World(s.recorder->events[i]).x - World(s.recorder->events[i - 1]).x;
        // An event that repeats the last position must not overwrite the direction with zero, or
        // the next turn would be missed.
        if (std::abs(dx) < 1e-3f) continue;
        if (direction != 0 && (dx > 0) != (direction > 0)) ++turns;
        direction = dx;
    }
    EXPECT_EQ(turns, 4) << "to -5, then four strokes between -5 and -1";
}

TEST(AutoplayFinger, AFingerIsRefusedWhereItCannotGoDown) {
    FingerScene s;
    Platform::SceneObject& spoon = *s.world->FindObject("/Spoon");
    Platform::SceneObject& hidden = s.Box("Hidden", {0, -5});
    hidden.SetActive(false);
    // Shares its place with the Lid, whose order of 2 beats 0, so a press there reaches the Lid.
    Platform::SceneObject& under = s.Box("Under", {6, 0}, {2, 2}, 0);
    EXPECT_EQ(s.session.Drag(hidden, {{1, 1}}, 0.2f), "\"/Hidden\" is not shown");
    EXPECT_EQ(s.session.Drag(under, {{1, 1}}, 0.2f), "a finger on \"/Under\" would land on \"/Lid\"");
    EXPECT_EQ(s.session.DragFrom({40, 0}, {{1, 1}}, 0.2f),
              "the point where the finger goes down is off the screen");
    ASSERT_EQ(s.session.Drag(spoon, {{1, 1}}, 0.2f), "");
    EXPECT_EQ(s.session.Tap(spoon), "a finger is still down");
    PlayUntilLifted(*s.world, s.session);
    EXPECT_EQ(s.session.DragFrom({0, 5}, {{1, 1}}, 0.2f), "") << "a point with nothing under it";
}

// A game's strip, set up before its first frame.
class TestStrip : public Kiv::KivHudScrollSnap {
    PLATFORM_COMPONENT(TestStrip, Kiv::KivHudScrollSnap)
    void OnFirstFrame() override { InitScrollSnap(nullptr, Platform::Camera::Main()); }
    void Update(float dt) override { UpdateScrollSnap(dt); }
};

class TestItem : public Kiv::KivHudScrollItemBase {
    PLATFORM_COMPONENT(TestItem, Kiv::KivHudScrollItemBase)
    void OnTap() override { ++taps; }
    int taps = 0;
};

TEST(AutoplayFinger, ASwipeBringsTheNextOrPreviousGroupOfAStripInEitherDirection) {
    auto& registry = Platform::ComponentRegistry::Global();
    Zorvel::RegisterUiComponents(registry);
    registry.Add<TestStrip>();
    registry.Add<TestItem>();
    TestSupport::TestWorld world{{"tests/ui/fixtures"}};
    Platform::EventSystem& events = Platform::EventSystem::Install(*world);
    ASSERT_TRUE(world->LoadSceneNow("Strip")) << world->LastLoadError();
    // Runs the strips' OnFirstFrame, which sets up their scrolling before the first swipe.
    world.Frames(1);
    Session session(*world, events, nullptr);
    for (const char* name : {"Row", "Column"}) {
        auto* strip = world->FindObject(std::string("/") + name)->GetComponent<TestStrip>();
        std::vector<int> shown;
        for (int towards : {1, 1, -1}) {
            ASSERT_EQ(session.Swipe(*strip, towards), "") << name;
            PlayUntilLifted(*world, session);
            // A third of a second for the strip to settle after the release, before its index is
            // read.
            world.Frames(20);
            shown.push_back(strip->CurScrollIdx());
        }
        // The column has two groups: its second swipe glides back to the last one.
        std::vector<int> expected =
            std::string(name) == "Row" ? std::vector<int>{1, 2, 1} : std::vector<int>{1, 1, 0};
        EXPECT_EQ(shown, expected) << name;
    }
    // The swipes must not have counted as taps on any item.
    for (TestItem* item : world->FindComponents<TestItem>(true)) EXPECT_EQ(item->taps, 0) << item->id;
}

}  // namespace
