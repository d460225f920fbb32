/*
 * Checks how pointer input on one object becomes taps, swipes and presses. The fixture places a
 * target box and turns each callback into a short text, so a test can compare the exact order of
 * events. Presses are timed by calling UpdateHandler by hand, which makes the durations exact.
 */
#include <gtest/gtest.h>

#include "input/CTapHandler.h"
#include "platform/events/EventTrigger.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Zorvel::UI::CGestureHandler;
using Zorvel::UI::CTapHandler;
using Zorvel::UI::SwipeAxis;
using Zorvel::UI::SwipeEventData;
using Journal = std::vector<std::string>;

namespace {

// The larger absolute movement picks the axis, and a tie counts as vertical. Horizontal direction
// is the sign of x, vertical the opposite sign of y: {3, -7} moves down and gives 1, {4, 4} is a
// tie moving up and gives -1, and no movement gives 0.
TEST(SwipeEventData, AxisAndDirectionFollowTheLargerMovement) {
    struct Case {
        Vec2 delta;
        SwipeAxis axis;
        int direction;
    };
    const Case cases[] = {{{3, -7}, SwipeAxis::Vertical, 1}, {{-5, 2}, SwipeAxis::Horizontal, -1},
                          {{4, 4}, SwipeAxis::Vertical, -1}, {{6, 1}, SwipeAxis::Horizontal, 1},
                          {{0, 0}, SwipeAxis::Vertical, 0},  {{0, 2}, SwipeAxis::Vertical, -1}};
    for (const Case& c : cases) {
        SwipeEventData ev(c.delta, {10, 20});
        EXPECT_EQ(ev.Axis(), c.axis) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(ev.Direction(), c.direction) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(ev.Pos, (Vec2{10, 20}));
    }
}

class CGestureHandlerTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    CGestureHandlerTest() : target(Box("target", {0, 0}, {4, 4})) {}

    void Listen(CGestureHandler& g) {
        g.OnTapListeners.Add([this](Vec2) { seen.push_back("tap"); });
        g.OnStartSwipeListeners.Add([this](const SwipeEventData& e) { Note("swipe-start", e); });
        g.OnSwipingListeners.Add([this](const SwipeEventData& e) { Note("swiping", e); });
        g.OnEndSwipeListeners.Add([this](const SwipeEventData&) { seen.push_back("swipe-end"); });
        g.OnStartPressListeners.Add([this] { seen.push_back("press"); });
        g.OnEndPressListeners.Add(
            [this](float t) { seen.push_back("held " + std::to_string(t).substr(0, 4)); });
    }
    void Note(const std::string& what, const SwipeEventData& e) {
        seen.push_back(what + (e.Axis() == SwipeAxis::Horizontal ? " h" : " v") +
                       std::to_string(e.Direction()));
    }
    // Returns the journal and leaves it empty, so each check covers only the events since the last
    // one.
    Journal Take() { return std::exchange(seen, {}); }

    SceneObject& target;
    Journal seen;
};

TEST_F(CGestureHandlerTest, TapsSwipesAndPressesOfOneObject) {
    CGestureHandler gesture(target);
    gesture.SetTappable().SetDraggable().SetPressable().SetTappable();
    // The setters share one trigger on the object, however many gestures are switched on.
    EXPECT_EQ(target.GetComponents<EventTrigger>().size(), 1u);
    Listen(gesture);

    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_EQ(Take(), (Journal{"press", "held 0.00", "tap"})) << "listening twice to taps taps once";

    Press(0, {0, 0});
    // The first move both starts the swipe and reports it, as h-1. The next reports v1, so the
    // axis is not fixed by how the swipe began.
    Move(0, {-1, 0});
    Move(0, {-1, -1});
    Release(0, {-1, -1});
    // Lifting the finger ends the press first and the swipe after it.
    EXPECT_EQ(Take(),
              (Journal{"press", "swipe-start h-1", "swiping h-1", "swiping v1", "held 0.00", "swipe-end"}))
        << "the click that comes while the swipe is under way raises no tap";
    EXPECT_FALSE(gesture.IsSwiping());
}

TEST_F(CGestureHandlerTest, APressCountsItsFrameTimeAndTheNextStartsFromZero) {
    CGestureHandler gesture(target);
    gesture.SetPressable();
    Listen(gesture);
    float pressing = 0;
    gesture.OnPressingListeners.Add([&](float dt) { pressing += dt; });
    Press(0, {0, 0});
    for (int i = 0; i < 5; ++i) gesture.UpdateHandler(0.1f);
    Release(0, {0, 0});
    gesture.UpdateHandler(0.1f);  // not pressed: nothing counts
    Press(0, {0, 0});
    gesture.UpdateHandler(0.25f);
    Release(0, {0, 0});
    // Five updates of 0.1 make 0.50. The second press reads 0.25 and not 0.75, so the held time
    // starts again, while the summed frame times reach 0.75 without the update made between the
    // presses.
    EXPECT_EQ(Take(), (Journal{"press", "held 0.50", "press", "held 0.25"}));
    EXPECT_NEAR(pressing, 0.75f, 1e-5f);
}

TEST_F(CGestureHandlerTest, TheTapHandlerAddsListenersAndAGoneHandlerLeavesNothingBehind) {
    int first = 0, second = 0;
    auto tap = std::make_unique<CTapHandler>(target, [&](Vec2 pos) {
        ++first;
        EXPECT_EQ(pos, ToScreen({1, 1}));
    });
    // Despite its name, the setter adds: the listener given to the constructor stays, so one tap
    // raises both counters.
    tap->SetOnTapListeners([&](Vec2) { ++second; });
    EXPECT_EQ(tap->OnTapListeners().Count(), 2u);
    Press(0, {1, 1});
    Release(0, {1, 1});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Only the handler is destroyed; the target keeps its trigger. A callback left in it would
    // reach a dead object at the next press.
    tap.reset();
    Press(0, {1, 1});
    Release(0, {1, 1});
    EXPECT_EQ(first, 1) << "the trigger outlives the handler without calling into it";
}

}  // namespace
