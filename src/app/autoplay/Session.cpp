#include "app/autoplay/Session.h"

#include "engine/ScreenUtils.h"

#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace PizzaApp::Autoplay {

namespace {

constexpr int FingerId = 0;

bool IsSameOrBelow(const Platform::SceneObject* hit, const Platform::SceneObject& target) {
    for (const Platform::SceneObject* o = hit; o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

}  // namespace

std::string Describe(const Platform::SceneObject* object) {
    return object ? "\"" + object->Path() + "\"" : "nothing";
}

Session::Session(Platform::Runtime& world, Platform::EventSystem& events, Platform::SdlBackend* backend)
    : world_(world), events_(events), backend_(backend) {}

std::string Session::Tap(const Platform::SceneObject& object) {
    if (fingerDown_) return "a finger is still down";
    if (!object.IsActiveInHierarchy()) return Describe(&object) + " is not shown";
    std::optional<Platform::Vec2> at = Zorvel::ScreenUtils::ScreenPointOf(object);
    if (!at) return "there is no camera to see " + Describe(&object);
    if (at->x < 0 || at->y < 0 || at->x >= world_.ScreenWidth() || at->y >= world_.ScreenHeight())
        return Describe(&object) + " is off the screen";
    Platform::PointerHit hit = events_.Raycaster().Raycast(*at);
    if (!IsSameOrBelow(hit.object, object))
        return "a tap on " + Describe(&object) + " would land on " + Describe(hit.object);
    events_.InjectPress(FingerId, *at);
    fingerDown_ = true;
    liftNext_ = false;
    fingerAt_ = *at;
    return {};
}

void Session::AfterFrame() {
    if (!fingerDown_) return;
    // The press is dispatched in the frame after it was put down; the release follows a frame later.
    if (!liftNext_) {
        liftNext_ = true;
        return;
    }
    events_.InjectRelease(FingerId, fingerAt_);
    fingerDown_ = false;
    liftNext_ = false;
}

}  // namespace PizzaApp::Autoplay
