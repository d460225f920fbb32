/*
 * Checks how a full-screen surface turns pointer events into touches and how a listener rectangle
 * on top of it picks out the touches that start within it. Presses go through the event system to
 * the surface, which raises start, moving and end; the listener follows these and raises its own
 * events for the touch it has the focus on. Both write to one journal, so the tests see the order
 * between them as well.
 */
#include <gtest/gtest.h>

#include "input/ZRTTouchListenerBase.h"
#include "input/ZTouchSurface.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Zorvel::UI::ZRTTouchListenerBase;
using Zorvel::UI::ZTouchSurface;
using Journal = std::vector<std::string>;

namespace {

// A full-screen touch surface with a 200 x 200 pixel listener rectangle around (960, 540) and a button
// (an image that takes presses) at the right edge.
class ZTouchSurfaceTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    ZTouchSurfaceTest()
        : canvas(MakeCanvas()),
          surface(Panel(canvas, "surface", {960, 540}, {1920, 1080}).AddComponent<ZTouchSurface>()),
          listenerObject(Panel(canvas, "listener", {960, 540}, {200, 200})),
          listener(listenerObject.AddComponent<ZRTTouchListenerBase>()) {
        // The listener's image lies over the surface and would take the press itself if it were a
        // target; the surface would then report no touch.
        listenerObject.GetComponent<Image>()->raycastTarget = false;
        Panel(canvas, "button", {1800, 540}, {100, 100});
        auto note = [this](std::string what) {
            return [this, what](const ZTouchSurface::Touch& t) {
                seen.push_back(what + " " + std::to_string(t.PointerData().pointerId) + "@" +
                               std::to_string(static_cast<int>(t.ScreenPos().x)));
            };
        };
        // The surface's events are noted before the listener is connected, so its entries come
        // ahead of the listener's for the same touch.
        surface.OnStartTouch.Add(note("start"));
        surface.OnMovingTouch.Add(note("moving"));
        surface.OnEndTouch.Add(note("end"));
        listener.InitTouchListener(&surface, nullptr);
        listener.OnStartTouch.Add(note("l-start"));
        listener.OnEndTouch.Add(note("l-end"));
        listener.OnEndTouchInside.Add(note("l-inside"));
        listener.OnEndTouchOutside.Add(note("l-outside"));
    }
    void PressAt(int id, float x) {
        Frame([&] { events.InjectPress(id, {x, 540}); });
    }
    void MoveTo(int id, float x) {
        Frame([&] { events.InjectMove(id, {x, 540}); });
    }
    void ReleaseAt(int id, float x) {
        Frame([&] { events.InjectRelease(id, {x, 540}); });
    }
    Journal Take() { return std::exchange(seen, {}); }

    SceneObject& canvas;
    ZTouchSurface& surface;
    SceneObject& listenerObject;
    ZRTTouchListenerBase& listener;
    Journal seen;
};

TEST_F(ZTouchSurfaceTest, ReportsEachPointersTouchesAndTheListenerSeesThoseStartingInside) {
    PressAt(0, 960);
    PressAt(1, 300);
    // The first move of a finger begins its drag and is also its first step, hence two entries.
    MoveTo(1, 400);
    MoveTo(0, 1500);
    ReleaseAt(0, 1500);
    ReleaseAt(1, 400);
    EXPECT_EQ(Take(), (Journal{"start 0@960", "l-start 0@960", "start 1@300", "moving 1@400", "moving 1@400",
                               "moving 0@1500", "moving 0@1500", "end 0@1500", "end 1@400"}))
        << "the listener follows one touch: the second finger started outside and took the focus away";
}

TEST_F(ZTouchSurfaceTest, TouchesEndingInsideOrOutsideTheListenerAndOneStartingOutside) {
    // The listener spans 860 to 1060: this touch starts inside, leaves at 1200 and comes back, and
    // the place of the release decides.
    PressAt(0, 1000);
    MoveTo(0, 1200);
    MoveTo(0, 1010);
    ReleaseAt(0, 1010);
    EXPECT_EQ(Take(), (Journal{"start 0@1000", "l-start 0@1000", "moving 0@1200", "moving 0@1200",
                               "moving 0@1010", "end 0@1010", "l-end 0@1010", "l-inside 0@1010"}));
    PressAt(0, 1500);
    MoveTo(0, 960);
    ReleaseAt(0, 960);
    EXPECT_EQ(Take(), (Journal{"start 0@1500", "moving 0@960", "moving 0@960", "end 0@960"}))
        << "started outside, ended inside: nothing on the listener";
    PressAt(0, 960);
    MoveTo(0, 1500);
    ReleaseAt(0, 1500);
    EXPECT_EQ(Take(), (Journal{"start 0@960", "l-start 0@960", "moving 0@1500", "moving 0@1500", "end 0@1500",
                               "l-end 0@1500", "l-outside 0@1500"}));
}

TEST_F(ZTouchSurfaceTest, ADragFromAPressElsewhereReportsNoMovingTouches) {
    PressAt(0, 1800);  // on the button, above the surface
    MoveTo(0, 960);
    ReleaseAt(0, 960);
    EXPECT_TRUE(Take().empty());

    PointerEventData stranger;
    stranger.pointerId = 7;
    // The surface reports drags for pointers it has entered, and it has not seen number 7 yet.
    surface.OnDrag(stranger);
    EXPECT_TRUE(Take().empty());
    surface.OnPointerUp(stranger);  // an up enters the pointer too, as a down does
    // Reported, since the up entered the pointer; the end of the drag takes it out again and the
    // last drag is silent. The position was not set, hence @0.
    surface.OnDrag(stranger);
    surface.OnEndDrag(stranger);
    surface.OnDrag(stranger);
    EXPECT_EQ(Take(), (Journal{"end 7@0", "moving 7@0"}));
}

TEST_F(ZTouchSurfaceTest, AnInactiveListenerIgnoresTouchesAndKeepsItsFocus) {
    PressAt(0, 960);
    EXPECT_TRUE(listener.IsFocus());
    listenerObject.SetActive(false);
    ReleaseAt(0, 960);
    // A start outside would take the focus away from an active listener.
    PressAt(0, 300);
    EXPECT_TRUE(listener.IsFocus());
    listenerObject.SetActive(true);
    // Ends the focus kept from the first press, although this touch started at 300.
    ReleaseAt(0, 960);
    EXPECT_EQ(Take(), (Journal{"start 0@960", "l-start 0@960", "end 0@960", "start 0@300", "end 0@960",
                               "l-end 0@960", "l-inside 0@960"}));
}

TEST_F(ZTouchSurfaceTest, ListenerAndSurfaceMayGoInEitherOrder) {
    world->Destroy(&surface.Object());
    world.Frames(1);
    // The surface has been gone for a frame; from here the fixture's reference to it must not be
    // used.
    world->Destroy(&listenerObject);
    world.Frames(1);
    SUCCEED();  // the listener did not reach back into the surface that had gone
}

}  // namespace
