/*
 * Plays a single finger on the app by sending it touch events. Each gesture finds the screen point
 * where it starts, has CheckReachable approve it and puts the finger down; all gestures but the
 * tap end in StartDrag, which lays out the whole path in screen points. From then on AfterFrame
 * drives the finger with fingerDown_, liftNext_ and dragPath_, so it has to run after each frame
 * or the finger never comes up. Gestures cannot overlap: a new one is refused with a message while
 * the finger is down.
 */
#include "app/autoplay/Session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ScreenUtils.h"

#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/KivHudScrollSnap.h"

namespace PizzaApp::Autoplay {

namespace {

// The player's finger, as the touch device reports it.
constexpr SDL_TouchID PlayerTouch = 1;
constexpr SDL_FingerID PlayerFinger = 0;
// Points a stirring finger passes on each turn.
constexpr int StirPointsPerTurn = 24;
// A swipe goes this far (world units) past the strip's thresholds, in this many seconds.
constexpr float SwipeMargin = 0.5f;
constexpr float SwipeSeconds = 0.25f;
constexpr int SwipePoints = 6;
constexpr float Pi = 3.14159265f;

// Walks up from the hit, because a ray may land on a child, such as a label on a button, that
// still belongs to the target. A null hit skips the loop and gives false.
bool IsSameOrBelow(const Platform::SceneObject* hit, const Platform::SceneObject& target) {
    for (const Platform::SceneObject* o = hit; o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

}  // namespace

std::string Describe(const Platform::SceneObject* object) {
    if (!object) return "nothing";
    std::string quoted = "\"";
    return quoted.append(object->Path()).append("\"");
}

Session::Session(Platform::Runtime& world, Platform::EventSystem& events, Platform::SdlBackend* backend)
    : world_(world), events_(events), backend_(backend), touches_(world, events) {}

void Session::Finger(std::uint32_t touchEvent, Platform::Vec2 screenPoint) {
    // The system reports touches in the window's own terms, 0..1 from its top left.
    Platform::Vec2 window = world_.ScreenToWindow(screenPoint);
    SDL_Event event{};
    event.type = touchEvent;
    event.tfinger.touchId = PlayerTouch;
    event.tfinger.fingerId = PlayerFinger;
    // The max with 1 keeps a window of zero width or height from causing a division by zero.
    event.tfinger.x = window.x / static_cast<float>(std::max(world_.WindowWidth(), 1));
    // Turned over because y counts upwards in window points and downwards in touch events: 200 in
    // a window 800 high becomes 1 - 0.25 = 0.75.
    event.tfinger.y = 1 - window.y / static_cast<float>(std::max(world_.WindowHeight(), 1));
    event.tfinger.pressure = 1;
    touches_.Handle(event);
}

std::optional<Platform::Vec2> Session::ScreenPointOfWorld(Platform::Vec2 world) const {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint({world, 0}).XY();
}

// The order matters: the later checks read *at, so a missing point has to be reported first. The
// screen's upper bounds are exclusive, so x equal to the width is already off the screen. Without
// an object the raycast is skipped, as there is nothing the finger has to land on.
std::string Session::CheckReachable(const Platform::SceneObject* object,
                                    std::optional<Platform::Vec2> at) const {
    if (fingerDown_) return "a finger is still down";
    if (object && !object->IsActiveInHierarchy()) return Describe(object) + " is not shown";
    if (!at) return "there is no camera to see " + (object ? Describe(object) : std::string("the world"));
    std::string what = object ? Describe(object) : "the point where the finger goes down";
    if (at->x < 0 || at->y < 0 || at->x >= world_.ScreenWidth() || at->y >= world_.ScreenHeight())
        return what + " is off the screen";
    if (!object) return {};
    Platform::PointerHit hit = events_.Raycaster().Raycast(*at);
    if (!IsSameOrBelow(hit.object, *object))
        return "a finger on " + Describe(object) + " would land on " + Describe(hit.object);
    return {};
}

std::string Session::Tap(const Platform::SceneObject& object) {
    std::optional<Platform::Vec2> at = Zorvel::ScreenUtils::ScreenPointOf(object);
    if (std::string why = CheckReachable(&object, at); !why.empty()) return why;
    Finger(SDL_FINGERDOWN, *at);
    fingerDown_ = true;
    liftNext_ = false;
    fingerAt_ = *at;
    // An empty path is how AfterFrame tells a tap from a drag.
    dragPath_.clear();
    return {};
}

std::string Session::Drag(const Platform::SceneObject& object, const std::vector<Platform::Vec2>& path,
                          float seconds) {
    std::optional<Platform::Vec2> at = Zorvel::ScreenUtils::ScreenPointOf(object);
    if (std::string why = CheckReachable(&object, at); !why.empty()) return why;
    return StartDrag(*at, path, seconds);
}

std::string Session::DragFrom(Platform::Vec2 worldStart, const std::vector<Platform::Vec2>& path,
                              float seconds) {
    std::optional<Platform::Vec2> at = ScreenPointOfWorld(worldStart);
    if (std::string why = CheckReachable(nullptr, at); !why.empty()) return why;
    return StartDrag(*at, path, seconds);
}

// Expects a start that CheckReachable has accepted. The path is turned into screen points once,
// here, so a camera that moves during the drag does not bend it.
std::string Session::StartDrag(Platform::Vec2 screenStart, const std::vector<Platform::Vec2>& path,
                               float seconds) {
    std::vector<Platform::Vec2> points{screenStart};
    // Done before the finger goes down, so that a missing camera ends the call with no press sent
    // and no state changed.
    for (Platform::Vec2 world : path) {
        std::optional<Platform::Vec2> p = ScreenPointOfWorld(world);
        if (!p) return "there is no camera to follow the drag";
        points.push_back(*p);
    }
    Finger(SDL_FINGERDOWN, screenStart);
    fingerDown_ = true;
    liftNext_ = false;
    fingerAt_ = screenStart;
    dragPath_ = std::move(points);
    // A negative time becomes 0, and PathPoint then jumps straight to the last point.
    dragSeconds_ = std::max(seconds, 0.f);
    dragTime_ = 0;
    return {};
}

std::string Session::Stir(const Platform::SceneObject& object, Platform::Vec2 centre, float radius,
                          float turns, float seconds) {
    std::optional<Platform::Vec2> at = Zorvel::ScreenUtils::ScreenPointOf(object);
    const Platform::Camera* camera = Platform::Camera::Main();
    // The circle is entered at the angle where the object is held, so the finger does not cut
    // across it first. With no camera, or a press exactly at the centre, the angle stays 0; in the
    // first case Drag reports the failure.
    float start = 0;
    if (at && camera) {
        Platform::Vec2 held = camera->ScreenToWorldPoint({*at, 0}).XY() - centre;
        if (held.SqrLength() > 0) start = std::atan2(held.y, held.x);
    }
    // At 24 points a turn, 1.5 turns give 36 segments of 15 degrees, and the loop adds 37 points
    // since it includes both ends. At least one segment is kept so that zero turns do not divide
    // by zero.
    int count = std::max(1, static_cast<int>(std::ceil(turns * StirPointsPerTurn)));
    std::vector<Platform::Vec2> path;
    for (int i = 0; i <= count; ++i) {
        float angle = start + 2 * Pi * turns * static_cast<float>(i) / static_cast<float>(count);
        path.push_back(centre + Platform::Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return Drag(object, path, seconds);
}

std::string Session::Rub(const Platform::SceneObject& object, Platform::Vec2 from, Platform::Vec2 to,
                         int strokes, float seconds) {
    // Three strokes give from, to, from, to. The way from the press to `from` is a leg as well, so
    // the time is shared by strokes + 1 legs.
    std::vector<Platform::Vec2> path{from};
    for (int i = 1; i <= strokes; ++i) path.push_back(i % 2 ? to : from);
    return Drag(object, path, seconds);
}

std::string Session::Swipe(const Kiv::KivHudScrollSnap& strip, int towards) {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return "there is no camera to see " + Describe(&strip.Object());
    Platform::Vec2 start = strip.boundRenderer ? strip.boundRenderer->Bounds().center.XY()
                                               : strip.GetTransform().Position().XY();
    // The drag threshold in world units, as the camera shows it.
    float threshold =
        Platform::Vec2::Distance(camera->ScreenToWorldPoint({0, 0, 0}).XY(),
                                 camera->ScreenToWorldPoint({events_.DragThresholdPixels(), 0, 0}).XY());
    // With a threshold of 0.3 and a minDeltaToSnap of 1, the way is 1.8 units, covered in six
    // moves of 0.3.
    float way = threshold + strip.minDeltaToSnap + SwipeMargin;
    // Dragging against the direction in which the groups run brings the next one.
    float along = (towards > 0 ? -1.f : 1.f) * strip.DirectionMultiplier() * way;
    Platform::Vec2 axis = strip.IntDirection() == 0 ? Platform::Vec2(1, 0) : Platform::Vec2(0, 1);
    std::optional<Platform::Vec2> at = ScreenPointOfWorld(start);
    if (std::string why = CheckReachable(&strip.Object(), at); !why.empty()) return why;
    std::vector<Platform::Vec2> path;
    // Starts at 1 because StartDrag puts the starting point in front itself.
    for (int i = 1; i <= SwipePoints; ++i)
        path.push_back(start + axis * (along * static_cast<float>(i) / SwipePoints));
    return StartDrag(*at, path, SwipeSeconds);
}

// Every leg gets the same share of the time, whatever its length. With 3 points over 2 seconds, t
// = 0.5 gives u = 0.5, halfway along the first leg. The early return keeps t below dragSeconds_,
// so i + 1 stays within the path; the path must not be empty.
Platform::Vec2 Session::PathPoint(float t) const {
    if (dragPath_.size() < 2 || dragSeconds_ <= 0 || t >= dragSeconds_) return dragPath_.back();
    float u = t / dragSeconds_ * static_cast<float>(dragPath_.size() - 1);
    auto i = static_cast<std::size_t>(u);
    return Platform::Vec2::Lerp(dragPath_[i], dragPath_[i + 1], u - static_cast<float>(i));
}

// A tap takes two calls, one to set liftNext_ and one to send the release. A drag sends a motion
// on each call until its time is up, and releases on the call after that.
void Session::AfterFrame() {
    if (!fingerDown_) return;
    if (!dragPath_.empty() && !liftNext_) {
        // The press was dispatched in the frame just drawn; the finger moves on with every frame.
        dragTime_ += world_.DeltaTime();
        fingerAt_ = PathPoint(dragTime_);
        Finger(SDL_FINGERMOTION, fingerAt_);
        // The last motion has already reached the path's end, as PathPoint stops there when a
        // frame overshoots the time.
        if (dragTime_ >= dragSeconds_) liftNext_ = true;
        return;
    }
    // The press is dispatched in the frame after it was put down; the release follows a frame later.
    if (!liftNext_) {
        liftNext_ = true;
        return;
    }
    Finger(SDL_FINGERUP, fingerAt_);
    fingerDown_ = false;
    liftNext_ = false;
    dragPath_.clear();
}

}  // namespace PizzaApp::Autoplay
