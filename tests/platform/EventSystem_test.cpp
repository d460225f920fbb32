/*
 * Feeds presses, moves and releases to the event system and checks which objects hear of them, in
 * which order and with what data. Input is queued and handed out in the next frame: a raycast
 * finds the topmost object under the pointer, UI before colliders, and the event goes to the
 * nearest handler at or above it. The pressed object then keeps the pointer until the release,
 * wherever it moves. Recorders write to one shared journal, which TakeJournal reads and empties,
 * so each test compares plain lists. The rest covers collider shapes, cameras, SDL input, buttons
 * and triggers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/app/SdlPointerInput.h"
#include "platform/events/CircleCollider2D.h"
#include "platform/events/EventTrigger.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/SortingGroup.h"
#include "platform/support/PointerScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using namespace Platform;
using TestSupport::PointerScene;
using Journal = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test, public PointerScene {};

// Notes when the pointer that pressed its object moves off it.
class ExitRecorder : public Component, public IPointerExitHandler {
    PLATFORM_COMPONENT(ExitRecorder, Component)
    std::string label;
    // Writes to the same journal as the pointer recorders, so the place of an exit among the other
    // events can be checked.
    void OnPointerExit(const PointerEventData&) override {
        TestSupport::PointerRecorder::Journal().push_back(label + ":exit");
    }
};

TEST_F(EventSystemTest, PressDragAndReleaseAllReachThePressedObjectWhereverThePointerGoes) {
    Record(Box("a", {0, 0}), "a");
    Record(Box("b", {5, 0}), "b");

    Press(0, {0, 0});
    // The first move is past the drag threshold and so brings both the begin and the first drag;
    // the second brings a drag only.
    Move(0, {2, 0});  // off "a", then over "b"
    Move(0, {5, 0});
    Release(0, {5, 0});

    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"}))
        << "no click: the release was over another object; the release comes before the end of the drag";
    EXPECT_FALSE(events.IsPointerDown(0));
}

TEST_F(EventSystemTest, EventDataCarriesPositionsDeltaAndThePressedObject) {
    SceneObject& a = Box("a", {0, 0});
    auto& rec = Record(a, "a");
    Press(3, {0, 0});
    Move(3, {1, 0});
    Move(3, {1, 0.5f});
    Release(3, {1, 1});

    // Stops the test here if the count is wrong, since the lines below index into the events.
    ASSERT_EQ(rec.events.size(), 6u);  // down, begin, drag, drag, up, end
    const PointerEventData& down = rec.events[0];
    EXPECT_EQ(down.pointerId, 3);
    EXPECT_EQ(down.position, (Vec2{960, 540}));
    EXPECT_EQ(down.delta, (Vec2{}));
    EXPECT_EQ(down.pressedObject, &a);
    EXPECT_EQ(down.pressEventCamera, camera);
    EXPECT_FALSE(down.dragging);
    const PointerEventData& secondDrag = rec.events[3];
    // World units become 60 pixels each around the centre (960, 540), with y upwards: (1, 0.5) is
    // (1020, 570). The move from (1, 0) therefore has a delta of 30 in y.
    EXPECT_EQ(secondDrag.position, (Vec2{1020, 570}));
    EXPECT_EQ(secondDrag.delta, (Vec2{0, 30}));
    EXPECT_EQ(secondDrag.pressPosition, (Vec2{960, 540}));
    EXPECT_TRUE(secondDrag.dragging);
    EXPECT_EQ(rec.events[4].delta, (Vec2{0, 30})) << "the release carries the last movement";
    EXPECT_EQ(rec.events[5].position, (Vec2{1020, 600}));
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOverTheSameObject) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
        bool wanderOff;
        Journal expected;
    };
    // A release far from the press is not a move, so the second and third cases show no drag
    // although the pointer ends 300 pixels away. In the last case the pointer is back over "a" at
    // the release, so the click comes even after a drag, between the up and the end.
    const Case cases[] = {
        {"release on the pressed object", {0.5f, 0}, false, {"a:down", "a:up", "a:click"}},
        {"release on another object", {5, 0}, false, {"a:down", "a:up"}},
        {"release over nothing", {-5, 0}, false, {"a:down", "a:up"}},
        {"wander off and come back",
         {0, 0},
         true,
         {"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:click", "a:end"}},
    };
    Record(Box("a", {0, 0}), "a");
    Record(Box("b", {5, 0}), "b");
    for (const Case& c : cases) {
        Press(0, {0, 0});
        if (c.wanderOff) {
            Move(0, {-5, 0});
            Move(0, c.releaseAt);
        }
        Release(0, c.releaseAt);
        EXPECT_EQ(TakeJournal(), c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, ThePressedObjectHearsEachTimeThePointerMovesOffIt) {
    SceneObject& a = Box("a", {0, 0}, {4, 4});
    Record(a, "a");
    a.AddComponent<ExitRecorder>().label = "a";
    Box("knob", {1, 0}, {1, 1}, 1, &a);  // a child of "a", drawn over it
    Record(Box("b", {6, 0}), "b");

    Press(0, {0, 0});
    Move(0, {1, 0});   // onto its own child: still over it
    // The exit comes before the drag of the same move. The move after this one goes from "b" to
    // nothing and brings no second exit, since the pointer had already left "a".
    Move(0, {6, 0});   // onto "b": off
    Move(0, {8, 0});   // over nothing: still off
    Move(0, {0, 0});   // back
    Move(0, {-6, 0});  // off again
    // Released over nothing, so there is no click.
    Release(0, {-6, 0});

    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:begin", "a:drag", "a:exit", "a:drag", "a:drag", "a:drag",
                                      "a:exit", "a:drag", "a:up", "a:end"}));
}

TEST_F(EventSystemTest, ADragBeginsOnlyPastTheThresholdScaledByDotsPerInch) {
    struct Case {
        float dpi;
        float movePixels;
        bool drags;
    };
    // The threshold is 10 pixels at 160 dpi and grows with the density: 20 at 320, 5 at 80. It has
    // to be passed, so exactly 10 is still no drag.
    const Case cases[] = {{160, 9, false},  {160, 10, false}, {160, 10.5f, true},
                          {320, 19, false}, {320, 21, true},  {80, 6, true}};
    // Large enough that the pointer stays over the box in all cases, which is why each one ends in
    // a click.
    Record(Box("a", {0, 0}, {20, 10}), "a");
    for (const Case& c : cases) {
        world->SetScreen(1920, 1080, c.dpi);
        Frame([&] { events.InjectPress(0, {960, 540}); });
        // The factors 0.6 and 0.8 make a diagonal of exactly movePixels. For 10.5 the parts are
        // 6.3 and 8.4, both under 10, so a drag here shows that the distance counts and not the
        // single axes.
        Frame([&] { events.InjectMove(0, {960 + c.movePixels * 0.6f, 540 + c.movePixels * 0.8f}); });
        Frame([&] { events.InjectRelease(0); });
        Journal expected = c.drags ? Journal{"a:down", "a:begin", "a:drag", "a:up", "a:click", "a:end"}
                                   : Journal{"a:down", "a:up", "a:click"};
        EXPECT_EQ(TakeJournal(), expected) << c.dpi << " dpi, " << c.movePixels << " px";
    }
}

TEST_F(EventSystemTest, UiLiesAboveCollidersUnlessItLetsThePointerThrough) {
    struct Case {
        const char* name;
        bool raycastTarget;
        bool blocksRaycasts;
        bool interactable;
        Journal expected;
    };
    // In the last case the panel still blocks the ray but may not react, so the press is swallowed
    // and does not fall through to the box.
    const Case cases[] = {
        {"a raycast target takes the press", true, true, true, {"ui:down", "ui:up", "ui:click"}},
        {"not a raycast target: the collider below", false, true, true, {"box:down", "box:up", "box:click"}},
        {"group lets raycasts through", true, false, true, {"box:down", "box:up", "box:click"}},
        {"group not interactable: nobody", true, true, false, {}},
    };
    // The high sorting order of 100 does not help the collider: UI is asked first.
    Record(Box("box", {0, 0}, {4, 4}, 100), "box");
    SceneObject& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<CanvasGroup>();
    SceneObject& panel = Panel(canvas, "panel", {960, 540}, {200, 200});
    Record(panel, "ui");
    for (const Case& c : cases) {
        // The three switches are set anew in each case, so none carries over from the one before.
        panel.GetComponent<Image>()->raycastTarget = c.raycastTarget;
        group.blocksRaycasts = c.blocksRaycasts;
        group.interactable = c.interactable;
        Press(0, {0, 0});
        Release(0, {0, 0});
        EXPECT_EQ(TakeJournal(), c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, TheTopmostUiElementWinsAcrossCanvasesAndInsideOne) {
    SceneObject& high = MakeCanvas(5);
    SceneObject& low = MakeCanvas(0);  // later in the hierarchy but lower sorting order
    Record(Panel(high, "top", {960, 540}, {100, 100}), "top");
    Record(Panel(low, "low", {960, 540}, {300, 300}), "low");
    SceneObject& back = Panel(high, "back", {1200, 540}, {100, 100});
    Record(back, "back");
    Record(Panel(high, "front", {1200, 540}, {100, 100}), "front");  // later sibling: drawn over "back"

    // The points are screen pixels. At 960 both "top" and "low" lie under the pointer, at 1080
    // only "low", which reaches from 810 to 1110, and at 1200 "back" and "front" cover each other.
    for (Vec2 at : {Vec2{960, 540}, Vec2{1080, 540}, Vec2{1200, 540}}) {
        Frame([&] { events.InjectPress(0, at); });
        Frame([&] { events.InjectRelease(0); });
    }
    EXPECT_EQ(TakeJournal(), (Journal{"top:down", "top:up", "top:click", "low:down", "low:up", "low:click",
                                      "front:down", "front:up", "front:click"}));
}

TEST_F(EventSystemTest, TheTopmostEnabledColliderByDrawingOrderIsHit) {
    SceneObject& under = Box("under", {0, 0}, {2, 2}, 1);
    SceneObject& over = Box("over", {0, 0}, {2, 2}, 2);
    SceneObject& later = Box("later", {0, 0}, {2, 2}, 2);  // same order, later in the hierarchy
    for (auto* o : {&under, &over, &later}) Record(*o, o->Name());
    // Asks the raycaster directly, without pressing. The point lies inside all the boxes, so only
    // the drawing order and the enabled state decide.
    auto hitName = [&] {
        PointerHit hit = events.Raycaster().Raycast(ToScreen({0.5f, 0.5f}));
        return hit ? hit.object->Name() : std::string("none");
    };
    EXPECT_EQ(hitName(), "later");
    later.GetComponent<BoxCollider2D>()->enabled = false;
    EXPECT_EQ(hitName(), "over") << "a disabled collider is not hit";
    over.SetActive(false);
    EXPECT_EQ(hitName(), "under") << "nor one on an inactive object";
    SceneObject& grouped = world->CreateObject("group");
    grouped.AddComponent<SortingGroup>().sortingOrder = 5;
    // Its own order of -10 is lower than that of the other boxes; the group's 5 is what counts
    // against them.
    Box("inGroup", {0, 0}, {2, 2}, -10, &grouped);
    EXPECT_EQ(hitName(), "inGroup") << "a sorting group lifts what is inside it";
    under.GetComponent<BoxCollider2D>()->enabled = false;
    grouped.SetActive(false);
    EXPECT_EQ(hitName(), "none");
}

TEST_F(EventSystemTest, TheHitAgreesWithTheRenderersDrawingOrder) {
    // Thirty boxes over the origin, some inside nested sorting groups, with sorting orders from a fixed
    // seed: the press must land on the one the renderer draws last.
    std::mt19937 random(7);
    // The standard fixes the numbers of the generator but not those of the distributions, so the
    // scene may differ between standard libraries. The expected box is therefore worked out from
    // the drawing order and not written down.
    std::uniform_int_distribution<int> order(-3, 3), pick(0, 3);
    std::vector<SceneObject*> parents{nullptr};
    for (int i = 0; i < 30; ++i) {
        // The first entry is null, for a box at the root. As pick gives 0 to 3, only the first
        // four entries are ever used as parents, which makes groups nest.
        SceneObject* parent = parents[static_cast<std::size_t>(pick(random)) % parents.size()];
        SceneObject& box = Box("box" + std::to_string(i), {0, 0}, {2, 2}, order(random), parent);
        if (i % 5 == 0) {
            box.AddComponent<SortingGroup>().sortingOrder = order(random);
            parents.push_back(&box);
        }
    }
    for (int round = 0; round < 3; ++round) {
        DrawOrder drawOrder(*world);
        SceneObject* expected = nullptr;
        for (Collider2D* c : Collider2D::All()) {
            // The list of colliders is not tied to one world, so those of other worlds have to be
            // left out.
            if (!c->IsActiveAndEnabled() || c->Object().World() != &*world) continue;
            // KeyOf grows with the drawing order, so the greatest key belongs to the box drawn
            // last, which is the one on top.
            if (!expected || drawOrder.KeyOf(c->Object()) > drawOrder.KeyOf(*expected))
                expected = &c->Object();
        }
        PointerHit hit = events.Raycaster().Raycast(ToScreen({0, 0}));
        EXPECT_EQ(hit.object, expected) << "round " << round;
        // Only the collider goes; the object stays active, and with it the boxes below it in the
        // hierarchy. Three rounds take away three of thirty boxes, so there is one left to expect
        // in each round.
        expected->GetComponent<BoxCollider2D>()->enabled = false;  // and the next one down
    }
}

TEST_F(EventSystemTest, CollidersLeaveTheLiveListWhenTheyGo) {
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 5; ++i)
        boxes.push_back(&Box("b" + std::to_string(i), {3.f * static_cast<float>(i), 0}));
    world->Destroy(boxes[1]);
    // Here only the component is destroyed and its object stays, unlike the line above. Both ways
    // have to take the collider off the list.
    world->Destroy(boxes[3]->GetComponent<BoxCollider2D>());
    world.Frames(1);
    std::vector<std::string> live;
    for (Collider2D* c : Collider2D::All())
        if (c->Object().World() == &*world) live.push_back(c->Object().Name());
    // The order of the live list is not part of what is checked.
    std::sort(live.begin(), live.end());
    EXPECT_EQ(live, (std::vector<std::string>{"b0", "b2", "b4"}));
    // The remaining colliders must still be hit at x = 0, 6 and 12, so taking out entries between
    // them has not lost or mixed up any.
    for (int i : {0, 2, 4})
        EXPECT_EQ(events.Raycaster().Raycast(ToScreen({3.f * static_cast<float>(i), 0})).object,
                  boxes[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(events.Raycaster().Raycast(ToScreen({9, 0})));
}

TEST_F(EventSystemTest, EachCameraSeesThePressesInItsViewport) {
    SceneObject& far = Box("far", {100, 0});
    SceneObject& near = Box("near", {0, 0});
    SceneObject& second = world->CreateObject("Camera2");
    second.GetTransform().SetLocalPosition({100, 0, -10});
    auto& right = second.AddComponent<Camera>();
    right.rect = {0.5f, 0, 0.5f, 1};
    // The greater depth draws this camera after the first one, so it is asked first within its
    // half.
    right.depth = 1;
    // The middle of the right half, which shows world x = 100.
    PointerHit hit = events.Raycaster().Raycast({1440, 540});
    EXPECT_EQ(hit.object, &far);
    EXPECT_EQ(hit.camera, &right);
    // Just left of the second viewport: 30 pixels from the centre are half a unit, still on
    // "near".
    hit = events.Raycaster().Raycast({960 - 30, 540});
    EXPECT_EQ(hit.object, &near);
    EXPECT_EQ(hit.camera, camera);
    // For the first camera this pixel is x = 0.33, on "near". It lies in the right half, though,
    // where the second camera has painted its background over everything and shows x of about 92.
    hit = events.Raycaster().Raycast({980, 540});
    EXPECT_EQ(hit.object, nullptr) << "the right half shows the world around (100, 0) only";
    // Without clearing, the second camera leaves the first picture visible, so a ray that finds
    // nothing there goes on to the first camera.
    right.clearFlags = CameraClearFlags::Nothing;
    EXPECT_EQ(events.Raycaster().Raycast({980, 540}).object, &near) << "unless it draws over the other";
}

TEST_F(EventSystemTest, CollidersFollowTheirTransform) {
    struct Case {
        const char* name;
        Vec2 point;
        bool box;
        bool circle;
    };
    // The box is 2 x 1 units, offset by (1, 0), turned by 90 degrees and scaled by 2 about (0, 0): it covers
    // x in [-1, 1], y in [0, 4]. The circle (radius 1, offset (0, 1)) under scale (2, 1) has radius 2
    // around (0, 1).
    const Case cases[] = {
        {"inside both", {0, 2}, true, true},        {"box only, far end", {0.9f, 3.9f}, true, false},
        {"below the box", {0, -0.1f}, false, true}, {"outside both", {2.5f, 1}, false, false},
        {"circle edge", {2, 1}, false, true},
    };
    SceneObject& b = world->CreateObject("b");
    b.GetTransform().SetLocalRotation(90);
    b.GetTransform().SetLocalScale({2, 2, 1});
    auto& box = b.AddComponent<BoxCollider2D>();
    // Before the transform the box spans x from 0 to 2 and y from -0.5 to 0.5. Scaling makes that
    // 0 to 4 and -1 to 1, and the quarter turn puts the long side along y.
    box.size = {2, 1};
    box.offset = {1, 0};
    SceneObject& c = world->CreateObject("c");
    c.GetTransform().SetLocalScale({2, 1, 1});
    auto& circle = c.AddComponent<CircleCollider2D>();
    // A circle stays a circle under uneven scale: the larger factor, 2, applies to the radius,
    // while the offset follows each axis by itself.
    circle.radius = 1;
    circle.offset = {0, 1};
    for (const Case& t : cases) {
        EXPECT_EQ(box.OverlapPoint(t.point), t.box) << t.name;
        EXPECT_EQ(circle.OverlapPoint(t.point), t.circle) << t.name;
    }
    Bounds bounds = box.Bounds();
    EXPECT_NEAR(bounds.Min().x, -1, 1e-4f);
    EXPECT_NEAR(bounds.Max().y, 4, 1e-4f);
}

TEST_F(EventSystemTest, EachEventGoesToTheNearestHandlerUpTheParents) {
    SceneObject& parent = world->CreateObject("parent");
    Record(parent, "parent");
    SceneObject& child = Box("child", {0, 0}, {2, 2}, 0, &parent);
    // Takes clicks only, so the down and the up pass on to the parent while the click stops here.
    child.AddComponent<TestSupport::ClickRecorder>().label = "child";
    SceneObject& plain = Box("plain", {5, 0}, {2, 2}, 0, &child);

    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"parent:down", "parent:up", "child:click"}));
    // The press is on "plain" and the release on "child". Looking upwards from either one, the
    // first click handler is "child".
    Press(0, {5, 0});
    Release(0, {0, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"parent:down", "parent:up", "child:click"}))
        << "the click handler of both the press and the release is the same object";
    child.GetComponent<TestSupport::ClickRecorder>()->enabled = false;
    (void)plain;
    Press(0, {5, 0});
    Release(0, {5, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"parent:down", "parent:up", "parent:click"}))
        << "a disabled handler hands the event on";
}

TEST_F(EventSystemTest, TwoFingersAtOnceEachKeepTheirOwnObject) {
    Record(Box("a", {-5, 0}), "a");
    Record(Box("b", {5, 0}), "b");
    Press(0, {-5, 0});
    Press(1, {5, 0});
    // Both moves arrive in the same frame. They are handled in the order they came in, so the
    // begin and drag of pointer 0 stand before those of pointer 1.
    Frame([&] {
        events.InjectMove(0, ToScreen({-3, 0}));
        events.InjectMove(1, ToScreen({3, 0}));
    });
    Release(1, {5, 0});
    EXPECT_TRUE(events.IsPointerDown(0));
    // Pointer 0 is released over "b", which it never pressed, so neither object gets a click from
    // it.
    Release(0, {5, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "b:down", "a:begin", "a:drag", "b:begin", "b:drag", "b:up",
                                      "b:click", "b:end", "a:up", "a:end"}));
}

TEST_F(EventSystemTest, APressedObjectThatGoesAwayGetsNothingMore) {
    SceneObject& a = Box("a", {0, 0});
    Record(a, "a");
    Press(0, {0, 0});
    world->Destroy(&a);
    // The frame lets the removal finish before the pointer goes on.
    world.Frames(1);
    Move(0, {3, 0});
    Release(0, {0, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"a:down"}));
    // The pointer itself still ends with its release, even with no object left to tell.
    EXPECT_FALSE(events.IsPointerDown(0));
}

TEST_F(EventSystemTest, InputWaitsForTheNextFrameAndAReleaseWithoutPositionUsesTheLastOne) {
    auto& rec = Record(Box("a", {0, 0}), "a");
    // The calls are made outside a frame, so they only queue up. The single frame below handles
    // them in order, and the move of half a unit, 30 pixels, is enough for a drag.
    events.InjectPress(0, ToScreen({0, 0}));
    events.InjectMove(0, ToScreen({0.5f, 0}));
    events.InjectRelease(0);
    EXPECT_TRUE(TakeJournal().empty());
    world.Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:begin", "a:drag", "a:up", "a:click", "a:end"}));
    EXPECT_EQ(rec.events.back().position, ToScreen({0.5f, 0}));
}

TEST_F(EventSystemTest, CancelEndsAPressWithoutAClick) {
    Record(Box("a", {0, 0}), "a");
    Press(0, {0, 0});
    Move(0, {1, 0});
    // The object gets its up and its end of drag, so it can put itself in order, but no click,
    // although the pointer is still over it.
    Frame([&] { events.CancelAll(); });
    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:begin", "a:drag", "a:up", "a:end"}));
    Press(0, {0, 0});
    Press(0, {0, 0});  // the release of the first press was lost
    // The second press closes the first one with an up and without a click, then starts its own.
    EXPECT_EQ(TakeJournal(), (Journal{"a:down", "a:up", "a:down"}));
}

TEST_F(EventSystemTest, SdlMouseAndTouchEventsBecomePointers) {
    auto& rec = Record(Box("a", {0, 0}, {30, 16}), "a");
    SdlPointerInput input(*world, events);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 959;
    e.button.y = 539;  // from the top
    EXPECT_TRUE(input.Handle(e));
    // This copy of a touch must not become a second press, since the finger sends its own events;
    // the count of one event below depends on that.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;  // a touch mirrored as the mouse
    input.Handle(e);
    world.Frames(1);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].pointerId, PointerEventData::MousePointerId);
    // SDL counts whole pixels from the top left. The position is the middle of the pixel with y
    // turned upwards: 959 + 0.5 and 1080 - 539 - 0.5 = 540.5.
    EXPECT_EQ(rec.events[0].position, (Vec2{959.5f, 540.5f}));

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 7;
    f.tfinger.fingerId = 1234;
    // Finger positions are fractions of the window from the top left: 0.25 * 1920 = 480 across and
    // (1 - 0.25) * 1080 = 810 up.
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.25f;
    input.Handle(f);
    f.tfinger.fingerId = 99;
    f.tfinger.x = 0.75f;
    input.Handle(f);
    f.type = SDL_FINGERUP;
    f.tfinger.fingerId = 1234;
    f.tfinger.x = 0.25f;
    input.Handle(f);
    world.Frames(1);
    ASSERT_EQ(rec.events.size(), 5u);  // two presses, one release with its click
    // Pointer numbers are handed out by order of touching, 0 for the first finger and 1 for the
    // second, whatever SDL's own ids are.
    EXPECT_EQ(rec.events[1].pointerId, 0);
    EXPECT_EQ(rec.events[1].position, (Vec2{480, 810}));
    EXPECT_EQ(rec.events[2].pointerId, 1);
    EXPECT_EQ(rec.events[3].pointerId, 0);
    // The mouse button was never released, and finger 99 is still down as number 1.
    EXPECT_EQ(events.PointersDown(), (std::vector<int>{PointerEventData::MousePointerId, 1}));

    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 555;
    input.Handle(f);
    world.Frames(1);
    EXPECT_EQ(rec.events.back().pointerId, 0) << "a new finger takes the lowest free number";
}

TEST_F(EventSystemTest, ButtonsClickWhileInteractableAndTriggersHandOutEvents) {
    SceneObject& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<CanvasGroup>();
    SceneObject& panel = Panel(canvas, "button", {960, 540}, {200, 100});
    auto& button = panel.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The middle of the screen, (0, 0) in world units, lies on the panel at (960, 540).
    auto tap = [&] {
        Press(0, {0, 0});
        Release(0, {0, 0});
    };
    tap();
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    // The button's own switch is on again, so the missing click now comes from the group above it.
    group.interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);

    group.interactable = true;
    // At x = 5 the box lies at pixel 1260, beside the panel, which ends at 1060, so the UI does
    // not take the press.
    auto& trigger = Box("t", {5, 0}).AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger.Get(EventTriggerType::PointerDown).callback.Add([&](const PointerEventData&) {
        seen.push_back("down");
    });
    trigger.Get(EventTriggerType::EndDrag).callback.Add([&](const PointerEventData&) {
        seen.push_back("end");
    });
    trigger.Get(EventTriggerType::PointerDown).callback.Add([&](const PointerEventData&) {
        seen.push_back("down2");
    });
    Press(0, {5, 0});
    // One unit is 60 pixels, enough to start a drag; without it there would be no end to report.
    Move(0, {6, 0});
    Release(0, {6, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "down2", "end"}));
    // Get makes an entry the first time a type is asked for and returns the same one later, so the
    // two callbacks for the press share one entry and run in the order they were added.
    EXPECT_EQ(trigger.triggers.size(), 2u);
}

TEST_F(EventSystemTest, ASceneLoadDropsThePressesOfTheObjectsItTookAway) {
    SceneObject& a = Box("a", {0, 0});
    Record(a, "a");
    Press(0, {0, 0});
    world->LoadScene("Empty");
    world.Frames(1);
    // The press began on an object of the old scene. Its release must reach nothing, so the
    // journal, which does not belong to the scene, still holds just the down.
    Release(0, {0, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"a:down"}));
}

}  // namespace
